/*
 * Updates the database from the publisher's files on a medium, leaving the live data untouched
 * until the end. Run checks the medium, copies the data folder into the swap's staging folder and
 * copies the publisher's files over it. It then merges the KVL and KVG records there and only then
 * swaps the staging folder in. Every early stop goes through Stop, which discards the staging and
 * hides the progress. On removable media, the store comes from a second disk.
 */
#include "maintenance/DatabaseUpdate.h"

#include "maintenance/FileCopy.h"
#include "records/DataFile.h"
#include "search/ConcordanceFile.h"
#include "settings/Folders.h"
#include "util/CaseInsensitivePath.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Files of the first update disk; the store (kSecondDisk) comes alone on the second.
const QStringList kFirstDisk { QStringLiteral("KVG-GEST"), QStringLiteral("KVG-ADMT"),
    QStringLiteral("KVG-CHT"), QStringLiteral("KVG-REC"), QStringLiteral("KVG-CREC") };
const QString kSecondDisk = QStringLiteral("KVG-CPR");

// Record lengths of the publisher's record files (the store is text).
int RecordLength(const QString &baseName)
{
    static const QHash<QString, int> kLengths {
        { QStringLiteral("KVG-GEST"), 61 },
        { QStringLiteral("KVG-ADMT"), 227 },
        { QStringLiteral("KVG-CHT"), 303 },
        { QStringLiteral("KVG-REC"), 66 },
        { QStringLiteral("KVG-CREC"), 6 },
    };
    // Any other name, the store among them, gets 1, so every size passes the record check.
    return kLengths.value(baseName, 1);
}

// Files that must hold something: the general record and the publisher's texts.
bool MustHoldData(const QString &baseName)
{
    return baseName == QStringLiteral("KVG-GEST") || baseName == kSecondDisk;
}

const DataFile kDerived[]
    = { DataFile::Cadm, DataFile::Oadm, DataFile::Tit, DataFile::Ocht, DataFile::Ocle };

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool SameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A path that does not exist has no canonical path, so a missing medium is never taken for the
    // data folder.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

std::optional<QByteArray> ReadWhole(const QString &path)
{
    // A missing file reads as empty; an unreadable one gives nothing.
    if (!QFileInfo::exists(path))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

DatabaseUpdate::DatabaseUpdate(const Folders &folders, Progress &progress)
    : swap(folders)
    , m_folders(folders)
    , m_progress(progress)
{
    swap.keepTextFolder = true;
}

QString DatabaseUpdate::WrongDiskMessage()
{
    return QStringLiteral("Vous n'avez pas introduit le bon disque !");
}

QString DatabaseUpdate::InsertDiskMessage(int disk)
{
    return QStringLiteral("Introduire la disquette de mise à jour N° ") + QString::number(disk);
}

QString DatabaseUpdate::FailedMessage()
{
    return QStringLiteral("La mise à jour a échoué ; la base de données n'a pas été modifiée.");
}

QString DatabaseUpdate::Name(const QString &baseName) const
{
    return baseName + u'.' + m_folders.FolderCode();
}

UpdateResult DatabaseUpdate::Stop(UpdateResult::Status status, const QString &message)
{
    swap.DiscardStaging();
    m_progress.Hide();
    m_progress.SetBusy(false);
    return { status, message, {} };
}

UpdateResult DatabaseUpdate::Run(const UpdateSource &source, const UpdateMerge::Fields &fields)
{
    m_progress.SetBusy(true);
    m_progress.Show(0);
    const QString medium = UpdateSource::MediumFolder(source.root, m_folders.FolderCode());
    // When the medium is the data folder itself, the staging copy already holds the publisher's
    // files, so nothing is copied from the medium.
    const bool inPlace = SameFolder(medium, m_folders.DataFolder());
    const bool diskettes = source.removable && !inPlace;
    const QStringList firstFiles
        = diskettes ? kFirstDisk : kFirstDisk + QStringList { kSecondDisk };
    const auto wrongDisk = [this](const QString &reason) {
        return Stop(UpdateResult::Status::WrongDisk, WrongDiskMessage() + u'\n' + reason);
    };
    const auto failed = [this](const QString &reason) {
        return Stop(UpdateResult::Status::Failed, FailedMessage() + u'\n' + reason);
    };

    // insertDisk may be unset; the checks below then run on whatever medium is there.
    if (diskettes && insertDisk)
        insertDisk(1);
    QString reason = CheckMedium(medium, firstFiles);
    if (!reason.isEmpty())
        return wrongDisk(reason);
    if (!swap.PrepareStaging(&reason))
        return failed(reason);
    const QString staging = swap.StagingFolder();
    // The staging starts as a full copy of the data folder, so files the update does not bring are
    // kept.
    reason = CopyDataFolder(staging);
    if (!reason.isEmpty())
        return failed(reason);
    if (!inPlace) {
        reason = CopyFromMedium(medium, firstFiles);
        if (!reason.isEmpty())
            return Stop(UpdateResult::Status::Failed, reason);
        if (diskettes) {
            if (insertDisk)
                insertDisk(2);
            reason = CheckMedium(medium, { kSecondDisk });
            if (!reason.isEmpty())
                return wrongDisk(reason);
            reason = CopyFromMedium(medium, { kSecondDisk });
            if (!reason.isEmpty())
                return Stop(UpdateResult::Status::Failed, reason);
        }
    }
    UpdateResult result = Merge(staging, fields);
    if (result.status != UpdateResult::Status::Done)
        return Stop(result.status, result.message);

    const SwapResult swapped = swap.Swap();
    if (!swapped.ok)
        return failed(swapped.reason);
    // The full-text search builds it again from the merged songs.
    QFile::remove(ConcordanceFile::Path(m_folders));
    m_progress.Hide();
    m_progress.SetBusy(false);
    return result;
}

QString DatabaseUpdate::CheckMedium(const QString &medium, const QStringList &baseNames) const
{
    if (!QFileInfo(medium).isDir())
        return QStringLiteral("Le dossier ") + Native(QStringLiteral("OREUN/"))
            + Folders::DataFolderName(m_folders.FolderCode()).toUpper()
            + QStringLiteral(" est introuvable.");
    // Checks stop at the first problem, so the message names only one file.
    for (const QString &baseName : baseNames) {
        const QString name = Name(baseName);
        const QFileInfo info(CaseInsensitivePath::Child(medium, name));
        if (!info.isFile())
            return QStringLiteral("Le fichier ") + name + QStringLiteral(" manque.");
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("Le fichier ") + name + QStringLiteral(" ne peut pas être lu.");
        // Only the general record and the store must hold data; an empty song or songbook file
        // passes.
        if (file.size() == 0 && MustHoldData(baseName))
            return QStringLiteral("Le fichier ") + name + QStringLiteral(" est vide.");
        // For example, a KVG-CHT file of 606 bytes holds two 303-byte records and passes; one of
        // 607 bytes is refused.
        if (file.size() % RecordLength(baseName) != 0)
            return QStringLiteral("Le fichier ") + name
                + QStringLiteral(" ne contient pas un nombre entier d'enregistrements.");
    }
    return {};
}

QString DatabaseUpdate::CopyDataFolder(const QString &staging) const
{
    const QString data = m_folders.DataFolder();
    const QDir from(data);
    // The walk is recursive and includes hidden and system entries, so the staging matches the
    // data folder in full.
    QDirIterator it(data, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = staging + u'/' + from.relativeFilePath(info.filePath());
        bool done;
        // Symbolic links are created again as links to the same target rather than copied through.
        if (info.isSymLink())
            done = QFile::link(info.symLinkTarget(), target);
        else if (info.isDir())
            done = QDir().mkpath(target);
        else
            done = QFile::copy(info.filePath(), target);
        // The first entry that cannot be copied stops the copy, and the message names its source
        // and target.
        if (!done)
            return QStringLiteral("Impossible de copier ") + Native(info.filePath())
                + QStringLiteral(" vers ") + Native(target) + u'.';
    }
    return {};
}

QString DatabaseUpdate::CopyFromMedium(const QString &medium, const QStringList &baseNames)
{
    const QString staging = swap.StagingFolder();
    for (const QString &baseName : baseNames) {
        const QString name = Name(baseName);
        FileCopy copy(m_progress);
        // Each file gets its own FileCopy, which takes the wrapCopied hook as its wrapDestination.
        copy.wrapDestination = wrapCopied;
        const CopyResult copied = copy.Run(
            CaseInsensitivePath::Child(medium, name), CaseInsensitivePath::Child(staging, name));
        if (!copied.Ok())
            return copied.message;
    }
    return {};
}

UpdateResult DatabaseUpdate::Merge(const QString &staging, const UpdateMerge::Fields &fields)
{
    const auto path = [&](const char *baseName) {
        return CaseInsensitivePath::Child(staging, Name(QString::fromLatin1(baseName)));
    };
    // Each KVL file is paired with the KVG file of the same kind: songs, songbooks, then links, as
    // the written-back results show.
    const char *const names[]
        = { "KVL-CHT", "KVL-REC", "KVL-CREC", "KVG-CHT", "KVG-REC", "KVG-CREC" };
    QByteArray bytes[6];
    for (int i = 0; i < 6; ++i) {
        std::optional<QByteArray> read = ReadWhole(path(names[i]));
        if (!read)
            return { UpdateResult::Status::Failed,
                FailedMessage() + QStringLiteral("\nImpossible de lire ") + Native(path(names[i]))
                    + u'.',
                {} };
        bytes[i] = std::move(*read);
    }
    UpdateMerge::Result merged = UpdateMerge::Run(
        { bytes[0], bytes[1], bytes[2] }, { bytes[3], bytes[4], bytes[5] }, fields, m_progress);
    // A refused merge writes nothing, and Run's Stop discards the staging.
    if (merged.refused)
        return { UpdateResult::Status::Refused, UpdateMerge::TooManySongsMessage(), {} };
    const QByteArray *written[]
        = { &merged.merged.songs, &merged.merged.songbooks, &merged.merged.links };
    for (int i = 0; i < 3; ++i) {
        // The merged results replace the three KVL files in staging; the KVG files stay as they
        // were copied.
        if (!TextFile::WriteBytes(path(names[i]), *written[i]))
            return { UpdateResult::Status::Failed,
                FailedMessage() + QStringLiteral("\nImpossible d'écrire ") + Native(path(names[i]))
                    + u'.',
                {} };
    }
    // Files for the handles in kDerived are deleted from staging, so the swapped-in folder holds
    // none of them as they were before the merge.
    for (DataFile handle : kDerived)
        QFile::remove(CaseInsensitivePath::Child(staging, Name(BaseNameOf(handle))));
    return { UpdateResult::Status::Done, {}, merged.report };
}
