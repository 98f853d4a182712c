/*
 * Writes twelve record files from the input, opens a session, reads songs, songbooks, listings and
 * searches on top of them, rebuilds every index and reads the songs again. The one seed is the
 * demo's twelve files in the same order.
 */
#include "RecordFilesFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "collections/SongbookSongs.h"
#include "collections/Songbooks.h"
#include "collections/ThemeSongs.h"
#include "indexes/IndexRebuild.h"
#include "records/DataFile.h"
#include "search/SongListing.h"
#include "search/SongSearch.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "songs/SongTexts.h"
#include "songs/SongView.h"

namespace {

QStringList BaseNames()
{
    QStringList names;
    // The handle order fixes which part becomes which file, for FuzzOne and Seeds alike.
    for (DataFile handle : { DataFile::Gest, DataFile::Admt, DataFile::Oadm, DataFile::Cht,
             DataFile::Ocht, DataFile::Lst, DataFile::Rec, DataFile::Crec, DataFile::Cadm,
             DataFile::Ocle, DataFile::Thm, DataFile::Tit })
        names.append(BaseNameOf(handle));
    return names;
}

// The first songs, the last ones and the numbers just outside.
QList<int> SongsToRead(int count)
{
    // For a count of 20 this gives -1, 0, 21, 32767, 1 to 8, 19, 20; for 5, the four outside
    // numbers and 1 to 5; for 0, just -1, 0, 1, 32767.
    QList<int> songs { -1, 0, count + 1, 32767 };
    for (int n = 1; n <= count && n <= 8; ++n)
        songs.append(n);
    // Starting at 9 keeps the last two songs from repeating those the first loop read.
    for (int n = qMax(9, count - 1); n <= count; ++n)
        songs.append(n);
    return songs;
}

void ReadSongs(Session &session)
{
    Database &db = session.database;
    for (int song : SongsToRead(db.Counts().SongCount)) {
        SongView::Compose(db, song);
        SongTexts::TitleRowText(db, song);
        ThemeSongs::ThemesOf(db, song);
    }
    // Song numbers as typed text: the first, the last, a negative one and one past any count.
    for (const QString &entry : { QStringLiteral("1"), QString::number(db.Counts().SongCount),
             QStringLiteral("-3"), QStringLiteral("99999") })
        SongLookup::ReadSongEntry(db, entry, CountStyle::Plain);
}

void ReadSongbooks(Session &session)
{
    Database &db = session.database;
    // Each songbook's abbreviation plus " 1" is looked up as a reference; the first songbook
    // numbered above 8 is still read, then the loop stops.
    for (const SongbookEntry &songbook : Songbooks::List(db)) {
        SongbookSongs::Rows(db, songbook.number);
        SongLookup::ResolveReference(
            db, db.Abbreviations().At(songbook.number).trimmed() + QStringLiteral(" 1"));
        if (songbook.number > 8)
            break;
    }
    // Numbers 0 and 201 ask for rows of songbooks the list above may not hold.
    SongbookSongs::Rows(db, 0);
    SongbookSongs::Rows(db, 201);
}

void ListAndSearch(Session &session)
{
    Database &db = session.database;
    Progress &none = Progress::None();
    SongListing::List(db, SongListing::Order::Titles, 1, none);
    SongListing::List(db, SongListing::Order::Keys, 1, none);
    SongListing::PageOf(db, SongListing::Order::Titles, u"M", 2, none);
    SongSearch::ByTitle(session.songFields, db, u"*E*", none);
    SongSearch::ByAuthor(session.songFields, db, u"[A-M]*", none);
}

} // namespace

int RecordFilesFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    drive.WriteDataFiles(input, BaseNames());
    const auto session = drive.Open();
    ReadSongs(*session);
    ReadSongbooks(*session);
    ListAndSearch(*session);
    // Songs are read once on the fuzzed indexes and once on the rebuilt ones, so both paths run
    // per input.
    IndexRebuild::RebuildAllIndexes(session->database);
    ReadSongs(*session);
    return 0;
}

QList<QByteArray> RecordFilesFuzz::Seeds(const QString &demoDrive)
{
    return { FuzzDrive::DemoParts(demoDrive, BaseNames()) };
}
