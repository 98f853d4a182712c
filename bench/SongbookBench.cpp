// Songbooks at full size: 200 songbooks and 100,000 links over 32,767 songs.

#include "BenchCase.h"
#include "collections/SongbookNumbers.h"
#include "collections/SongbookSongs.h"
#include "session/Session.h"

namespace {

// Songbook 1 holds half the songs: its rows stop at 801, after a walk over every link.
int SongbookRows(Session &s)
{
    return int(SongbookSongs::Rows(s.database, 1).size());
}

// "Valider" of the assignment window: the song's link found, the numbers of the songbook
// scanned for a conflict, the link written in place.
int SetNumber(Session &s)
{
    Database &db = s.database;
    const SongbookLinkPlace found = SongbookNumbers::Find(db, 200, 32767);
    SongbookNumbers::Store(db, found, 200, 32767, QStringLiteral("30000"));
    return int(db.Counts().LinkCount);
}

const BenchCase kRows(
    QStringLiteral("songbook's song rows (songbook 1, 801 rows)"), 700, {}, SongbookRows, 9);
const BenchCase kSetNumber(QStringLiteral("set-number in songbook 200"), 710, {}, SetNumber, 9);

} // namespace
