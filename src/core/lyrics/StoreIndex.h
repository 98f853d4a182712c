#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class FolderCache;

// Where each section of a text store starts, so that restoring one lyrics file reads one
// section instead of a store of tens of megabytes. Each store is indexed once and indexed
// again when its file changes (another size or modification time); the index only ever points
// into the file, and a section read through it is checked against its header, so a stale
// index costs a new indexing, never a wrong text. As in a reading from the start, the first
// section of a name wins.
//
// The indexes are kept in the session's FolderCache, per store file.
class StoreIndex
{
public:
    // The lines (bytes as stored) of the first section called name (upper case, "PRG12.TXT")
    // in the store file at storePath; nothing when the store is missing or holds no such section.
    static std::optional<QByteArray> FindSection(
        FolderCache &cache, const QString &storePath, const QString &name);
};
