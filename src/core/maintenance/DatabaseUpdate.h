#pragma once

#include "maintenance/FolderSwap.h"
#include "maintenance/UpdateMerge.h"
#include "maintenance/UpdateSource.h"

#include <QString>

#include <functional>
#include <memory>

class Folders;
class Progress;
class QIODevice;

struct UpdateResult
{
    // WrongDisk: the medium is not a whole delivery of this code (information icon); Refused:
    // the merge would not fit (information icon); Failed: a copy or the swap failed (error
    // icon). In all three cases no file of the database changed.
    enum class Status { Done, WrongDisk, Refused, Failed };
    Status status = Status::Done;
    // What to show when it did not succeed.
    QString message;
    UpdateReport report;
};

// "&Mise à jour de la base de données", staged: the open database changes only once the whole
// delivery was read, copied and merged.
//  1. The medium is checked whole before anything is copied: the six publisher files present,
//     KVG-GEST and KVG-CPR not empty, whole records in the record files (a diskette source is
//     asked for disk 1, then for disk 2 that holds KVG-CPR, each checked in turn).
//  2. The data folder is copied into the staging folder, the publisher's files over it (not
//     when the source is the data folder itself: the files there are merged).
//  3. The staged local files are merged (UpdateMerge) and written back; the derived index files
//     are dropped so that the opening rebuilds them.
//  4. The staging folder is swapped in (FolderSwap, the text folder kept), then the concordance
//     file of the text folder is deleted.
// The data files must be closed (Session::ReplaceFolderFiles); the caller opens the folder
// again.
class DatabaseUpdate
{
public:
    DatabaseUpdate(const Folders &folders, Progress &progress);

    UpdateResult Run(const UpdateSource &source, const UpdateMerge::Fields &fields);

    // "Vous n'avez pas introduit le bon disque !"
    static QString WrongDiskMessage();
    // "Introduire la disquette de mise à jour N° n"
    static QString InsertDiskMessage(int disk);
    static QString FailedMessage();

    // Asked before each disk of a diskette source (warning icon).
    std::function<void(int disk)> insertDisk;
    // The swap of step 4, and the device the copied publisher files go through (tests play a
    // full disk with it).
    FolderSwap swap;
    std::function<std::unique_ptr<QIODevice>(QIODevice &target)> wrapCopied;

private:
    // The files of one disk, checked; the reason (a line naming the file) when they are not.
    QString CheckMedium(const QString &medium, const QStringList &baseNames) const;
    QString CopyDataFolder(const QString &staging) const;
    // Copies the files; the copy message when one fails.
    QString CopyFromMedium(const QString &medium, const QStringList &baseNames);
    UpdateResult Merge(const QString &staging, const UpdateMerge::Fields &fields);
    QString Name(const QString &baseName) const;
    UpdateResult Stop(UpdateResult::Status status, const QString &message);

    const Folders &m_folders;
    Progress &m_progress;
};
