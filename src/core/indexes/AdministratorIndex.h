#pragma once

class Database;

// The two files derived from KVG-ADMT: KVG-CADM (the code of each administrator, same record
// numbers) and KVG-OADM (administrator numbers in order of code).
class AdministratorIndex
{
public:
    static void RebuildAdministratorCodes(Database &db);
    // Builds the order from KVG-CADM, which must be current. A false flag does nothing.
    static void RebuildAdministratorOrder(Database &db, bool needed);
    // The opening check: each file is rebuilt when its record count is not AdministratorCount.
    static void RepairIfCountDiffers(Database &db);
};
