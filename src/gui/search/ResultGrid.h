#pragma once

#include "search/SearchRow.h"

#include <QStringList>
#include <functional>
#include <vector>

class App;
class Grid;
class QWidget;

// What the song grids of the search and listing windows share: a header row in the window's
// colour, the Ctrl+K hint behind the grid while it holds no result, the song menu and the
// viewer on its rows, and Ctrl+K anywhere in the window, the text boxes included.
class ResultGrid
{
public:
    // numberColumn: the column (from 0) holding the song number.
    static void Prepare(App &app, Grid &grid, const QStringList &captions, int numberColumn);
    static void ShowHint(App &app, Grid &grid);
    // The grid keeps its rows in ascending order of that column, keyed "Titre".
    static void SortOnTitles(Grid &grid, int column);
    // Fills the grid with rows: sorting off while they are added, sorted once, striped.
    static void Fill(Grid &grid, const std::vector<SearchRow> &rows);
    // Ctrl+K pressed anywhere in the window.
    static void OnCtrlK(QWidget &window, const std::function<void()> &run);
    // The song numbers of a column, in displayed order, for the found songs.
    static QStringList ColumnTexts(const Grid &grid, int column);
};
