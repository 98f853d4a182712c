#pragma once

#include "util/FileResult.h"

class Database;

// "Fichiers d'indexation": rebuilds every derived file from the data files, for an index whose
// record count is right but whose content is stale (opening only repairs wrong counts).
class IndexRebuild
{
public:
    // Administrator codes, administrator order, title index, title order, key order. A file
    // that cannot be rebuilt keeps its old content, the orders built from it are left alone,
    // and the result names it.
    static FileResult RebuildAllIndexes(Database &db);
    // Opens every file, sets the counts and the supplier name, rebuilds the index files whose
    // record count is wrong. A data file that exists but cannot be read counts as empty, and the
    // indexes built from it are left as they are rather than rebuilt empty. The result names
    // each file that could not be read or rebuilt; the database is usable all the same.
    static FileResult OpenDatabase(Database &db);
};
