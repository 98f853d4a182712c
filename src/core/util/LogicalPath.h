#pragma once

#include <QString>

class FolderCache;

// Paths written into data files keep the Windows form: backslashes, no drive letter
// ("\Oreun\Kvl-Txt.RVX\PRG12.TXT"). They are outside input, so they are mapped to a local file
// only when they stay inside the program's root folder on the drive.
class LogicalPath
{
public:
    // The local file for a logical path, resolved case-insensitively below drive; empty when the
    // path does not lie inside drive/Oreun (another folder, "..", a device name).
    static QString ToLocal(const QString &drive, const QString &logical);
    // The same, resolved through a cache the caller keeps.
    static QString ToLocal(FolderCache &cache, const QString &drive, const QString &logical);
    // The file name after the last backslash or slash.
    static QString FileName(const QString &logical);
};
