#include "indexes/IndexRebuild.h"

#include "indexes/AdministratorIndex.h"
#include "indexes/TitleIndex.h"
#include "records/Database.h"
#include "settings/Folders.h"
#include "util/TextFile.h"

#include <QDir>

namespace {

// Opens a data file; false, with the file named in result, when it exists but cannot be read.
bool OpenSource(Database &db, DataFile handle, FileResult &result)
{
    if (db.OpenDataFile(handle))
        return true;
    result += FileResult::CannotRead(db.PathOf(handle));
    return false;
}

// Record count of an open index; -1 when it cannot be read, so that it counts as wrong.
qint64 OpenCount(Database &db, DataFile handle)
{
    db.OpenDataFile(handle);
    const RecordFile *file = db.File(handle);
    return file ? file->Count() : -1;
}

FileResult RepairSongIndexes(Database &db)
{
    const auto songCount = qint64(db.Counts().SongCount);
    FileResult result;
    if (OpenCount(db, DataFile::Tit) != songCount)
        result += TitleIndex::RebuildTitleIndex(db);
    const bool titleOrderStale = OpenCount(db, DataFile::Ocht) != songCount;
    db.CloseDataFile(DataFile::Ocht);
    const bool keyOrderStale = OpenCount(db, DataFile::Ocle) != songCount;
    db.CloseDataFile(DataFile::Ocle);
    // The title order is built from the title index: not from one that could not be rebuilt.
    if (titleOrderStale && result.Ok())
        result += TitleIndex::RebuildTitleOrder(db, true);
    if (keyOrderStale)
        result += TitleIndex::RebuildKeyOrder(db, true);
    return result;
}

} // namespace

FileResult IndexRebuild::RebuildAllIndexes(Database &db)
{
    // The order is the one the files depend on: each order is built from its index file.
    FileResult result = AdministratorIndex::RebuildAdministratorCodes(db);
    if (result.Ok())
        result += AdministratorIndex::RebuildAdministratorOrder(db, true);
    const FileResult titles = TitleIndex::RebuildTitleIndex(db);
    result += titles;
    if (titles.Ok())
        result += TitleIndex::RebuildTitleOrder(db, true);
    result += TitleIndex::RebuildKeyOrder(db, true);
    return result;
}

FileResult IndexRebuild::OpenDatabase(Database &db)
{
    QDir().mkpath(db.folders().DataFolder());
    db.LoadSupplierName();
    FileResult result;

    // KVG-CADM, then KVG-OADM built from it, rebuilt when their count is not AdministratorCount.
    if (OpenSource(db, DataFile::Admt, result))
        result += AdministratorIndex::RepairIfCountDiffers(db);

    if (OpenSource(db, DataFile::Cht, result))
        result += RepairSongIndexes(db);
    else
        db.OpenDataFile(DataFile::Tit);

    for (DataFile counted : { DataFile::Rec, DataFile::Crec, DataFile::Thm })
        OpenSource(db, counted, result);
    for (const char *store : { "KVG-CPR", "KVL-1CPR", "KVL-2CPR" })
        TextFile::CreateIfMissing(db.folders().DataFile(QString::fromLatin1(store)));
    OpenSource(db, DataFile::Lst, result);
    db.CloseDataFile(DataFile::Lst);
    return result;
}
