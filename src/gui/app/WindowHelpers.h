#pragma once

#include "print/ListDocument.h"

#include <QChar>
#include <QString>

class Grid;
class PictureBox;
class QLineEdit;
class QSize;
class QWidget;

// Small routines every window shares.
class WindowHelpers
{
public:
    // A typed character in its upper-case form (one character for one, as the code page does).
    static QChar UppercaseKeyPress(QChar typed);
    // The box turns typed letters to upper case from now on.
    static void InstallUppercase(QLineEdit *box);
    // The box selects its whole text whenever it gets the focus.
    static void SelectAllOnFocus(QLineEdit *box);
    // Shows a stored value whole: the box's length limit holds for typing only, so a longer
    // value read from the files is never cut on its way through the box.
    static void SetStoredText(QLineEdit *box, const QString &text, int typingLimit);
    // A child window in the middle of the frame's client area.
    static void CentreInMainWindow(QWidget *child);
    // Sizes a child window's frame so that the child itself gets that size.
    static void ResizeChild(QWidget *child, const QSize &size);
    // A dialog in the middle of the main window's outer rectangle.
    static void CentreOverMainWindow(QWidget *dialog, const QWidget *mainWindow);
    // Enlarges the window (its frame inside the frame for a child) to at least that size in
    // twips; never shrinks it.
    static void EnforceMinimumSize(QWidget *window, int widthTwips, int heightTwips);
    // Rows 300 twips high, white and light yellow in turn (light yellow first), with drawing
    // suspended meanwhile.
    static void StripeRows(Grid &grid);
    // The text, trimmed on both sides, centred on the current line of the box.
    static void PrintCentred(const QString &text, PictureBox &box);

    // The stripes of the printed tables too.
    static constexpr int kStripeWhite = ListDocument::kStripeWhite;
    static constexpr int kStripeYellow = ListDocument::kStripeYellow;
};
