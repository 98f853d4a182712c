#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class Database;

// One row of the personal list: the key, the title and the song number as the list file holds
// them (the number is empty for a song outside the database). Cells are kept as read, so that a
// row written back changes no byte.
struct PersonalListRow
{
    static constexpr int kKeyLength = 10;
    static constexpr int kTitleLength = 80;

    QString key;
    QString title;
    QString number;

    // The cells of one line, split at its tabs; missing cells are empty, fields after the third
    // are dropped.
    static PersonalListRow FromLine(QStringView line);
    // A database song as the list adds it: its key and its title line right-trimmed.
    static PersonalListRow OfSong(Database &db, int song);
    // Text for a cell: tabs and line ends would split the row, so they become blanks.
    static QString Blanked(QStringView text);
    // Text typed into a cell's editor: blanked, cut to the editor's length, and upper-cased when
    // the editor does so (the title of a free row).
    static QString TypedCell(QStringView typed, int length, bool upper = false);

    // The three cells joined by tabs.
    QString Line() const;
    // The song the number cell names, or 0 when it names none (a free row, text, 0, a negative
    // number or one above the songs of the database).
    int Song(int songCount) const;

    bool operator==(const PersonalListRow &) const = default;
};

using PersonalListRows = QList<PersonalListRow>;
