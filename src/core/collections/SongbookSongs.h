#pragma once

#include <QString>
#include <vector>

class Database;

// One song of a songbook as the songbook songs window lists it.
struct SongbookSongRow
{
    qint16 number = 0;
    int song = 0;
    // TitleRowText of the song: its title line right-trimmed, a tab, the song number.
    QString titleRow;

    // "N° rec." (nothing for 0), the title and the song number, split by tabs.
    QString RowText() const;
    QString Title() const;
};

// The songs of one songbook, read from its links in link order. A link whose song is outside
// the song file gives no row (it would have no title).
class SongbookSongs
{
public:
    // A songbook's list stops once it holds more than 800 rows.
    static constexpr int kMaxRows = 801;

    static std::vector<SongbookSongRow> Rows(Database &db, int songbook);
    // The reference a printout of the row goes under: the abbreviation right-trimmed, a blank
    // and the row's "N° rec." text.
    static QString Reference(const QString &abbreviation, const QString &numberCell);
};
