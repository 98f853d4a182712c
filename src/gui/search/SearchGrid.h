#pragma once

#include "search/SearchRow.h"

#include <QStringList>
#include <vector>

class App;
class Grid;
class QWidget;

// The result grid of the search and found-songs windows: captions, the title column keyed
// "Titre" and kept sorted, the header in the window's colour, the Ctrl+K hint behind it, the
// song menu on a right click and the viewer on a double click, and Ctrl+K anywhere in the
// window copying and printing its first columns as "Liste de chants".
class SearchGrid
{
public:
    struct Shape
    {
        QStringList captions;
        int titleColumn = 1;
        int numberColumn = 0;
        // The columns Ctrl+K copies and prints.
        int printedColumns = 3;
        bool multipleSelection = false;
    };

    static Grid *Make(App &app, QWidget *window, const QString &name, const Shape &shape);
    // Fills the grid with rows: sorting off while they are added, sorted once, striped.
    static void Fill(Grid &grid, const std::vector<SearchRow> &rows);
    // The cells of one column, in displayed order.
    static QStringList ColumnTexts(const Grid &grid, int column);
};
