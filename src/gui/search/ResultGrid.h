#pragma once

#include <QStringList>
#include <functional>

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
    // Ctrl+K pressed anywhere in the window.
    static void OnCtrlK(QWidget &window, const std::function<void()> &run);
    // The song numbers of a column, in displayed order, for the found songs.
    static QStringList ColumnTexts(const Grid &grid, int column);
};
