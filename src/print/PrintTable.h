#pragma once

#include "print/PrintBox.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

// One cell of a printed table: its text and how it looks.
struct PrintTableCell
{
    QString text;
    PrintAlign align = PrintAlign::Left;
    PrintFont font;
    int textRgb = 0;
    std::optional<int> fillRgb;
    // Drawn when the text is empty, kept to its proportions inside the cell.
    QImage picture;
    PrintAlign pictureAlign = PrintAlign::Left;
};

// The header row's look.
struct PrintHeaderStyle
{
    PrintFont font;
    int textRgb = 0xFFFFFF;
    int fillRgb = 18 + 256 * 92 + 65536 * 216;
};

// A table laid out from a column format ("^4.75cm|^14.25cm": "^" centres a column, "<" and ">"
// align it left and right), a header text whose cells "|" separates, and rows of cells.
struct PrintTable
{
    QList<double> widthsMm;
    QList<PrintAlign> columnAligns;
    QStringList header;
    std::vector<std::vector<PrintTableCell>> rows;
    PrintHeaderStyle headerStyle;
    bool borders = true;
    // Space between a cell's edges and its text.
    double paddingMm = 1;

    // Nothing when the format holds a width that is not a length.
    static std::optional<PrintTable> FromFormat(const QString &format, const QString &header,
        const QList<QStringList> &cells, const PrintFont &font);
};
