#pragma once

#include "print/PrintTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class PrintDocument;

// A list as the windows show it, ready to be printed: the header row, the columns' widths in
// twips, and the body cells with their looks (a cell keeps no fill where the list shows its
// default background).
struct ListTableSource
{
    QStringList header;
    QList<int> widthsTwips;
    std::vector<std::vector<PrintTableCell>> rows;
    bool gridLines = true;

    // Every row's texts from the header row on, each cut or padded to n columns.
    QList<QStringList> Texts(int columns) const;
};

// Lists and tables on paper: the list document's page, its body font, the page number box, and
// a list laid out as a table with the title and page number running on every page.
class ListDocument
{
public:
    static constexpr int kStripeYellow = 0xE0FFFF;
    static constexpr int kStripeWhite = 0xFFFFFF;

    // A4 in the given orientation, margins 1 cm left, portrait 1 cm right and 1.5 cm bottom,
    // landscape 1.5 cm right and 1 cm bottom; starts the document in the body font.
    static void StartListDocument(PrintDocument &document, const QString &topMargin, int copies,
        bool portrait, const QString &printFont);
    // The print font at 10 points, plain, left-aligned.
    static void ResetPrintFont(PrintDocument &document, const QString &printFont);
    // The page number, 8 points, right-aligned in a 1 × 0.5 cm box at (19 cm, 28 cm) of a
    // portrait sheet or (27 cm, 20 cm) of a landscape one.
    static PrintBox PageNumberBox(const PrintDocument &document, int page, const QString &font);
    // Draws the page number box on every page of the documents built after it.
    static void NumberPages(PrintDocument &document, const QString &printFont);
    // The first n columns of the list as a table under "title … Page n", in portrait or landscape
    // as the columns' widths ask. False, with nothing built, when the list has no row.
    static bool BuildTable(PrintDocument &document, const ListTableSource &list, int columns,
        const QString &title, const QString &printFont);
    // Alternating yellow and white rows, the first yellow, as the list windows show them.
    static void StripeRows(ListTableSource &list);
};
