#pragma once

class Database;

// "Fichiers d'indexation": rebuilds every derived file from the data files, for an index whose
// record count is right but whose content is stale (opening only repairs wrong counts).
class IndexRebuild
{
public:
    // Administrator codes, administrator order, title index, title order, key order.
    static void RebuildAllIndexes(Database &db);
    // Opens every file, sets the counts and the supplier name, rebuilds the index files whose
    // record count is wrong.
    static void OpenDatabase(Database &db);
};
