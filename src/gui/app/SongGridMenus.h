#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <functional>

class App;
class Grid;

// How a window's song grid offers the song menu and the song viewer: a right-button press on a
// selected row shows the song menu for that row's song, a double click opens the viewer on it.
// The song number is read from the row's number column.
class SongGridMenus
{
public:
    // The reference a double click hands to the viewer with the song (the songbook songs
    // window's rows name one); none when empty.
    using RowReference = std::function<QString(int row)>;

    static void Attach(App &app, Grid &grid, int numberColumn, RowReference reference = {});
    // Type-ahead: a typed character, in capitals, selects the next row (after the selected one,
    // then from the top) whose cell in that column starts with it; the cell's first character
    // is put in capitals too when upperCaseCell is set. Without such a row nothing moves.
    static void AttachTypeAhead(Grid &grid, int column, bool upperCaseCell = false);
    static int TypeAheadRow(const Grid &grid, int column, QChar typed, bool upperCaseCell);
    // A window with a song grid empties the song context when it is activated itself.
    static void ClearContext(App &app);
    // The numeric value of the row's number column (0 when it is not a song number).
    static qint16 SongOfRow(const Grid &grid, int row, int numberColumn);
};
