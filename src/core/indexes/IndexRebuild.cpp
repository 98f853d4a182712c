#include "indexes/IndexRebuild.h"

#include "indexes/AdministratorIndex.h"
#include "indexes/TitleIndex.h"
#include "records/Database.h"
#include "settings/Folders.h"
#include "util/TextFile.h"

#include <QDir>

void IndexRebuild::RebuildAllIndexes(Database &db)
{
    // The order is the one the files depend on: each order is built from its index file.
    AdministratorIndex::RebuildAdministratorCodes(db);
    AdministratorIndex::RebuildAdministratorOrder(db, true);
    TitleIndex::RebuildTitleIndex(db);
    TitleIndex::RebuildTitleOrder(db, true);
    TitleIndex::RebuildKeyOrder(db, true);
}

void IndexRebuild::OpenDatabase(Database &db)
{
    QDir().mkpath(db.folders().DataFolder());
    db.LoadSupplierName();

    db.OpenDataFile(DataFile::Admt);
    // KVG-CADM, then KVG-OADM built from it, rebuilt when their count is not AdministratorCount.
    AdministratorIndex::RepairIfCountDiffers(db);

    db.OpenDataFile(DataFile::Cht);
    db.OpenDataFile(DataFile::Tit);
    const auto songCount = qint64(db.Counts().SongCount);
    if (db.File(DataFile::Tit)->Count() != songCount)
        TitleIndex::RebuildTitleIndex(db);
    for (DataFile order : { DataFile::Ocht, DataFile::Ocle }) {
        db.OpenDataFile(order);
        const bool stale = db.File(order)->Count() != songCount;
        db.CloseDataFile(order);
        if (stale && order == DataFile::Ocht)
            TitleIndex::RebuildTitleOrder(db, true);
        else if (stale)
            TitleIndex::RebuildKeyOrder(db, true);
    }

    db.OpenDataFile(DataFile::Rec);
    db.OpenDataFile(DataFile::Crec);
    db.OpenDataFile(DataFile::Thm);
    for (const char *store : { "KVG-CPR", "KVL-1CPR", "KVL-2CPR" })
        TextFile::CreateIfMissing(db.folders().DataFile(QString::fromLatin1(store)));
    db.OpenDataFile(DataFile::Lst);
    db.CloseDataFile(DataFile::Lst);
}
