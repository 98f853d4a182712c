#pragma once

#include "util/FileResult.h"

class Database;

// The two files derived from KVG-ADMT: KVG-CADM (the code of each administrator, same record
// numbers) and KVG-OADM (administrator numbers in order of code).
class AdministratorIndex
{
public:
    // Each rebuild writes its new file completely before it replaces the old one: on failure
    // the old file stays and the result names the file.
    static FileResult RebuildAdministratorCodes(Database &db);
    // Builds the order from KVG-CADM, which must be current. A false flag does nothing.
    static FileResult RebuildAdministratorOrder(Database &db, bool needed);
    // The opening check: each file is rebuilt when its record count is not AdministratorCount;
    // the order is left alone when the codes it is built from could not be rebuilt.
    static FileResult RepairIfCountDiffers(Database &db);
};
