// Lyrics reading through the shared sequence, packing, and opening with the administrator
// indexes missing, at 32,767 songs.

#include "BenchCase.h"
#include "indexes/IndexRebuild.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsPacking.h"
#include "lyrics/LyricsReader.h"
#include "lyrics/TextStore.h"
#include "session/Session.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int kSpreadSongs = 1000;

void Pack(Session &s)
{
    const PackingResult result = LyricsPacking::Textes_En_1_Fichier(s.database);
    if (!result.ok)
        std::fprintf(stderr, "%s\n", result.message.toUtf8().constData());
}

// 1,000 songs spread over the whole database.
int SpreadSong(const Session &s, int i)
{
    return 1 + int(qint64(i) * s.database.Counts().SongCount / kSpreadSongs);
}

int ReadSpreadLyrics(Session &s)
{
    qsizetype lines = 0;
    for (int i = 0; i < kSpreadSongs; ++i) {
        const auto song = s.database.ReadSong(SpreadSong(s, i));
        lines += LyricsReader::ReadSongLyrics(s.database, *song).lines.size();
    }
    return lines > 0 ? kSpreadSongs : 0;
}

// The first reading of a run indexes the stores it looks into (tens of megabytes at most).
void ForgetIndexes(Session &s)
{
    const auto song = s.database.ReadSong(s.database.Counts().SongCount / 2);
    QString path = LyricsFiles::LyricsFilePath(s.database.folders(), *song);
    QFile::remove(LyricsFiles::EnsureLyricsFile(s.database.folders(), path));
    for (const char *store :
        { TextStore::kPublisherStore, TextStore::kLocalStore, TextStore::kUserStore })
        s.folders.Cache().ForgetFile(TextStore::PathOf(s.folders, store));
}

int ReadOneLyrics(Session &s)
{
    const auto song = s.database.ReadSong(s.database.Counts().SongCount / 2);
    return LyricsReader::ReadSongLyrics(s.database, *song).lines.isEmpty() ? 0 : 1;
}

// Every text loose, as after reading every song once: the most a packing can have to do.
void RestoreEveryText(Session &s)
{
    Pack(s);
    for (int n = 1; n <= s.database.Counts().SongCount; ++n) {
        QString path = LyricsFiles::LyricsFilePath(s.database.folders(), *s.database.ReadSong(n));
        LyricsFiles::EnsureLyricsFile(s.database.folders(), path);
    }
}

int PackSongs(Session &s)
{
    Pack(s);
    return s.database.Counts().SongCount;
}

void DeleteAdministratorIndexes(Session &s)
{
    s.database.CloseAllDataFiles();
    for (DataFile f : { DataFile::Cadm, DataFile::Oadm })
        QFile::remove(s.database.PathOf(f));
}

int OpenDatabase(Session &s)
{
    IndexRebuild::OpenDatabase(s.database);
    return s.database.Counts().SongCount;
}

const BenchCase kReadSpread(QStringLiteral("lyrics of 1,000 songs, each restored from a store"),
    200, Pack, ReadSpreadLyrics);
const BenchCase kReadCold(
    QStringLiteral("lyrics of 1 song, stores not yet indexed"), 205, ForgetIndexes, ReadOneLyrics);
const BenchCase kPackAll(
    QStringLiteral("packing, every text loose"), 210, RestoreEveryText, PackSongs, 3);
const BenchCase kPackNone(QStringLiteral("packing, no text loose"), 215, Pack, PackSongs, 3);
const BenchCase kOpen(QStringLiteral("OpenDatabase, KVG-CADM/OADM deleted"), 220,
    DeleteAdministratorIndexes, OpenDatabase);

} // namespace
