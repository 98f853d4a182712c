#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the song windows share of their look: controls placed in twips as they were laid out,
// Arial fonts, bordered cream labels and boxes.
class SongsLook
{
public:
    static void Place(QWidget *widget, int x, int y, int width, int height);
    static QFont Arial(double points, bool bold = false);
    static void SetTextColour(QWidget *widget, int rgb);
    static void SetBackground(QWidget *widget, int rgb);
    // A bordered cream label showing data.
    static QLabel *DataLabel(QWidget *parent, const QString &name);
    // A static caption; its mnemonic leads to buddy.
    static QLabel *Caption(QWidget *parent, const QString &text, QWidget *buddy = nullptr);
    static QPushButton *Button(QWidget *parent, const QString &name, const QString &caption);
    // A number-or-reference box: 13 characters at most, upper case, whole text selected on focus.
    static QLineEdit *NumberBox(QWidget *parent);
};
