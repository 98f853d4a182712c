#pragma once

#include "maintenance/FolderSwap.h"

#include <QString>

#include <functional>
#include <memory>

class Folders;
class Progress;
class QIODevice;
class ZipArchive;

struct RestoreResult
{
    // Invalid: the archive was refused (information icon); Failed: the swap could not be made
    // (error icon). In both cases no file of the database changed.
    enum class Status { Done, Invalid, Failed };
    Status status = Status::Done;
    // The whole text to show: the verdict, and on a second line the reason when there is one.
    QString message;
};

// "&Restaurer", staged: the database is replaced only by an archive known good.
//  1. The archive is read: every entry a plain file name (no folder part, "..", drive, folder
//     or link entry), no two names alike but for case, the general record file of the code and
//     the other files an opened database always has, whole records in every record file.
//  2. Every entry is extracted, its checksum verified, into the staging folder, where the
//     derived index files are then dropped (the opening rebuilds them from the restored
//     records).
//  3. The staging folder is swapped in (FolderSwap), with an empty text folder: loose lyrics
//     and the concordance go, the texts come back from the restored stores.
// A refusal or a failure removes the staging folder and touches nothing else. The data files
// must be closed (Session::ReplaceFolderFiles); the caller opens the folder again.
class Restore
{
public:
    Restore(const Folders &folders, Progress &progress);

    RestoreResult Run(const QString &archivePath);

    static QString SuccessMessage();
    static QString InvalidMessage();
    static QString FailedMessage();

    // The swap of step 3, and the device the extracted bytes go through (tests play a full disk
    // with it).
    FolderSwap swap;
    std::function<std::unique_ptr<QIODevice>(QIODevice &target)> wrapExtracted;

private:
    // Steps 1 and 2; Done when the staging folder holds the whole archive.
    RestoreResult Stage(const QString &archivePath);
    // Step 1; the reason of a refusal, empty when the entries are acceptable.
    QString CheckEntries(const ZipArchive &archive) const;
    // Step 2; false with the result to return when it could not be done.
    bool Extract(ZipArchive &archive, const QString &staging, RestoreResult &result);
    void DropDerivedFiles(const QString &staging) const;
    QString Name(const char *baseName) const;

    const Folders &m_folders;
    Progress &m_progress;
};
