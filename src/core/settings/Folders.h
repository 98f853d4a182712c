#pragma once

#include "util/FolderCache.h"

#include <QString>
#include <memory>

// Where a database lives. The program's "current drive" is a folder; everything else hangs
// below it: RootFolder = drive/Oreun, and per folder code a data folder and a text folder.
// Logical paths (the Windows form written into data files) and local paths (resolved
// case-insensitively on this machine) are both offered. Each Folders keeps the cache of what it
// resolved and read (see FolderCache); a session's Folders is the session's cache.
class Folders
{
public:
    explicit Folders(const QString &drive = {});

    void SetDrive(const QString &drive) { m_drive = drive; }
    const QString &Drive() const { return m_drive; }
    const QString &FolderCode() const { return m_code; }
    void SetFolderCode(const QString &code) { m_code = code; }

    QString RootFolder() const;
    QString DataFolder() const;
    QString TextFolder() const;
    // "\Oreun\Korvelin." + code and "\Oreun\Kvl-Txt." + code.
    QString LogicalDataFolder() const;
    QString LogicalTextFolder() const;
    // A file of the data folder: base name + "." + folder code.
    QString DataFile(const QString &baseName) const;
    // A file of the data folder under its exact name.
    QString DataFolderFile(const QString &fileName) const;
    QString RootFile(const QString &fileName) const;
    // The local file for a logical path; empty when it is outside the root folder.
    QString ToLocal(const QString &logical) const;
    // The listings and store indexes of this drive, for the rooms above that read them.
    FolderCache &Cache() const { return *m_cache; }
    // Whether a folder code can name a folder of the root folder at all: a code holding a path
    // separator, a drive colon, a dot or NUL could name something elsewhere (or, through "..",
    // another code's folders), so it names nothing.
    static bool IsPlainCode(const QString &code);

    // The default folder of backup, restore and export dialogs.
    QString SongsDocumentsFolder;

    static QString DataFolderName(const QString &code);
    static QString TextFolderName(const QString &code);

private:
    QString m_drive;
    QString m_code = QStringLiteral("RVX");
    std::unique_ptr<FolderCache> m_cache = std::make_unique<FolderCache>();
};
