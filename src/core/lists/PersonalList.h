#pragma once

#include "lists/PersonalListRow.h"

class Database;
class ListSettings;

// The rows of the personal list and what the list window and the command line do to them. Each
// operation keeps the list within its 250 rows; saving is the caller's (PersonalListFile).
class PersonalList
{
public:
    static constexpr int kMaxRows = 250;

    // "Liste personnalisée [" + title + "]": the window's caption and its questions'.
    static QString Caption(const QString &listTitle);
    // A search found a song to add to a full list.
    static QString FullMessage();
    static QString ClearQuestion();

    PersonalListRows &Rows() { return m_rows; }
    const PersonalListRows &Rows() const { return m_rows; }
    int Count() const { return int(m_rows.size()); }
    bool IsFull() const { return Count() >= kMaxRows; }
    bool Contains(int row) const { return row >= 0 && row < Count(); }

    // Adds a database song's row at the end; false when the list is full.
    bool AddSong(Database &db, int song);
    // Adds three empty cells at the end for a song outside the database; the new row, or -1
    // when the list is full.
    int AddFree();
    // The text of a row's editor copied into its cell; tabs and line ends become blanks. The
    // title of a database song is its title line and is never replaced.
    void SetKey(int row, QStringView text);
    void SetTitle(int row, QStringView text);
    // Whether a row's title may be typed: a row that names no song by a positive number.
    bool TitleEditable(int row) const;

    // Each returns the row the moved row now stands on; the first row does not go up nor the
    // last one down.
    int MoveUp(int row);
    int MoveDown(int row);
    // Removes a row; the row to select afterwards (the one that took its place, else the new
    // last row), -1 when the list is empty.
    int Remove(int row);
    // Sorts the rows by title in the row order of song grids; equal titles keep their order.
    void SortByTitle();
    // Empties the list and gives it back the title of a new list, no subtitle and no saved list.
    void Clear(ListSettings &listSettings);

private:
    PersonalListRows m_rows;
};
