// Opening, lookup and title scans at 32,767 songs.

#include "BenchCase.h"
#include "indexes/IndexRebuild.h"
#include "records/RecordArray.h"
#include "search/ExtractPattern.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "util/Cp1252.h"

#include <QFile>

namespace {

int ReadSongFile(Session &s)
{
    return int(RecordArray<DataFile::Cht>(s.database).Count());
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
    using Layout = ChantRecord::Layout;
    const RecordArray<DataFile::Cht> songs(s.database);
    int found = 0;
    QString text;
    for (qint64 i = 1; i <= songs.Count(); ++i) {
        for (ChantRecord::Span title :
            { Layout::Titre1, Layout::Titre2, Layout::Titre1Trdn, Layout::Titre2Trdn }) {
            text = Cp1252::decode(ChantRecord::FieldBytes(songs.Bytes(i), title));
            found += pattern.Matches(text) ? 1 : 0;
        }
    }
    return int(songs.Count()) + found;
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
