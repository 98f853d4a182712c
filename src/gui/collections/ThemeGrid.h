#pragma once

#include <QString>

class App;
class Database;
class Grid;
class QWidget;

// What the theme windows share: the theme grid (one column "Nom" as wide as the grid, the
// theme number as each row's item data), the Ctrl+K hint on their song grids, and the other
// theme windows emptied after a change of membership so that they refill when next activated.
class ThemeGrid
{
public:
    static Grid *Make(QWidget *parent, bool sorted);
    // Fills the grid from the theme file, in record order (sorted by the grid when it sorts).
    static void Fill(Grid &grid, Database &db);
    // The theme of a row, 0 without one.
    static int ThemeOf(const Grid &grid, int row);
    // A song grid: its columns, sorted on the one keyed "Titre", the Ctrl+K hint until filled.
    static void PrepareSongGrid(App &app, Grid &grid);

    // The windows whose lists a change of membership made stale.
    static void EmptyOtherSongGrids(App &app, const QString &changedBy);
};
