// Opening, lookup and title scans at 32,767 songs.

#include "BenchCase.h"
#include "indexes/IndexRebuild.h"
#include "search/ExtractPattern.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "util/Cp1252.h"

#include <QFile>

namespace {

int ReadSongFile(Session &s)
{
    return int(s.database.ReadAllRecords(DataFile::Cht).size() / ChantRecord::kLength);
}

void DeleteTitleIndexes(Session &s)
{
    s.database.CloseAllDataFiles();
    for (DataFile f : { DataFile::Tit, DataFile::Ocht, DataFile::Ocle })
        QFile::remove(s.database.PathOf(f));
}

int OpenDatabase(Session &s)
{
    IndexRebuild::OpenDatabase(s.database);
    return s.database.Counts().SongCount;
}

int ResolveMissingReference(Session &s)
{
    SongLookup::ResolveReference(s.database, QStringLiteral("ZZZ 9999"));
    return s.database.Counts().SongCount;
}

int ScanTitles(Session &s)
{
    const ExtractPattern pattern(QStringLiteral("introuvable zz"));
    const QByteArray songs = s.database.ReadAllRecords(DataFile::Cht);
    const qsizetype count = songs.size() / ChantRecord::kLength;
    int found = 0;
    QString text;
    for (qsizetype i = 0; i < count; ++i) {
        const char *record = songs.constData() + i * ChantRecord::kLength;
        for (int offset : { 0, 38, 76, 114 }) {
            text = Cp1252::decode(QByteArrayView(record + offset, 38));
            found += pattern.Matches(text) ? 1 : 0;
        }
    }
    return int(count) + found;
}

const BenchCase kFloor(
    QStringLiteral("bulk read of KVL-CHT (floor)"), 100, {}, ReadSongFile, 9, true);
const BenchCase kOpen(QStringLiteral("OpenDatabase, KVL-TIT/OCHT/OCLE deleted"), 110,
    DeleteTitleIndexes, OpenDatabase);
const BenchCase kResolve(
    QStringLiteral("ResolveReference, no match"), 120, {}, ResolveMissingReference, 9);
const BenchCase kScan(
    QStringLiteral("MatchesExtract over 4 titles of every song"), 130, {}, ScanTitles, 9);

} // namespace
