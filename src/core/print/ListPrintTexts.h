#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The texts a printed or copied list is made of: the clipboard copy, the preview's caption and
// the names suggested for its PDF file.
class ListPrintTexts
{
public:
    // Each row's cells separated by tabs and ended by CR LF; a line break inside a cell becomes
    // " - ", and a number written with non-breaking spaces between its digits ("1 234") loses
    // them, so that a spreadsheet reads it as a number.
    static QString ClipboardText(const QList<QStringList> &rows);
    // Backslash, slash, colon, asterisk, question mark, double quote, angle brackets and vertical
    // bar, which no file name may hold everywhere, become "-".
    static QString SanitizeFileName(const QString &text);
    // The table preview's caption: "/" becomes "-", commas go.
    static QString PreviewCaption(const QString &title);
};
