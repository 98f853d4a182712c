#include "IndexRebuild.h"

#include "AdministratorIndex.h"
#include "TitleIndex.h"

void IndexRebuild::RebuildAllIndexes(Database &db)
{
    // The order is the one the files depend on: each order is built from its index file.
    AdministratorIndex::RebuildAdministratorCodes(db);
    AdministratorIndex::RebuildAdministratorOrder(db, true);
    TitleIndex::RebuildTitleIndex(db);
    TitleIndex::RebuildTitleOrder(db, true);
    TitleIndex::RebuildKeyOrder(db, true);
}
