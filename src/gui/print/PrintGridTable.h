#pragma once

#include <QString>

class App;
class Grid;

// Ctrl+K of the list windows: the grid's first columns copied to the clipboard as tab-separated
// text, then, when asked, printed as a table in the frame's preview window.
class PrintGridTable
{
public:
    static void Run(App &app, const Grid &grid, int columns, const QString &title, bool print);
};
