/*
 * Backs up the data folder as a zip archive. Run calls Archive, which packs the lyrics into the
 * stores, closes the data files and builds the working archive. BuildWorkingArchive deflates the
 * folder's files, and CheckArchive reads the archive back and compares it with them. Only a
 * checked archive is offered for copying to the user's destination, and Run reopens the database
 * on every path.
 */
#include "maintenance/Backup.h"

#include "indexes/IndexRebuild.h"
#include "lyrics/LyricsPacking.h"
#include "records/Database.h"
#include "settings/Folders.h"
#include "util/Progress.h"
#include "util/SafeSave.h"
#include "util/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Compression level handed to ZipArchive::Create.
constexpr int kLevel = 9;

QString Failure(const QString &reason)
{
    return QStringLiteral("La sauvegarde a échoué : ") + reason + u'.';
}

} // namespace

Backup::Backup(Database &db)
    : copier(db.progress())
    , m_db(db)
{ }

QString Backup::SuggestedName(const QString &code, const QDateTime &when)
{
    QString name = QStringLiteral("Cantrelo.") + code + QStringLiteral(" [")
        + when.toString(QStringLiteral("yyyy-MM-dd hh:mm")) + QStringLiteral("].zip");
    // Colons cannot appear in Windows file names, so "14:30" becomes "14h30"; any colon in code is
    // replaced too.
    return name.replace(u':', u'h');
}

QString Backup::SuccessMessage()
{
    return QStringLiteral("Sauvegarde effectuée avec succès");
}

QString Backup::WorkingArchive() const
{
    const Folders &folders = m_db.folders();
    return folders.RootFile(
        QStringLiteral("Cantrelo-") + folders.FolderCode() + QStringLiteral(".zip"));
}

BackupResult Backup::Run(const DestinationChooser &choose)
{
    Progress &progress = m_db.progress();
    BackupResult result = Archive();
    // Cancelled and Failed results skip the choice and the copy but still reach the reopening
    // below.
    if (result.status == BackupResult::Status::Done) {
        progress.Show(0);
        const QString destination
            = choose(SuggestedName(m_db.folders().FolderCode(), QDateTime::currentDateTime()));
        if (destination.isEmpty()) {
            result.status = BackupResult::Status::Cancelled;
        } else {
            const CopyResult copied = copier.Run(WorkingArchive(), destination);
            result = copied.Ok() ? BackupResult { BackupResult::Status::Done, SuccessMessage() }
                                 : BackupResult { BackupResult::Status::Failed, copied.message };
        }
    }
    progress.Show(0);
    progress.Hide();
    progress.SetBusy(true);
    // Archive closed the data files whatever its outcome, so they are opened again on every path.
    IndexRebuild::OpenDatabase(m_db);
    progress.SetBusy(false);
    return result;
}

BackupResult Backup::Archive()
{
    // The packing brings every text into the stores of the data folder, which is all an
    // archive holds: a packing that stopped would leave texts out of it.
    const PackingResult packed = LyricsPacking::Textes_En_1_Fichier(m_db);
    // The files are closed before the packing result is checked, so Run always finds them closed
    // when it reopens them.
    m_db.CloseAllDataFiles();
    if (!packed.ok)
        return { BackupResult::Status::Failed, packed.message };
    Progress &progress = m_db.progress();
    progress.Show(0);
    progress.SetBusy(true);
    QString reason;
    const bool built = BuildWorkingArchive(&reason);
    progress.SetBusy(false);
    if (!built)
        return { BackupResult::Status::Failed, Failure(reason) };
    // A default result is Done with no message; Run adds the success line after the copy.
    return {};
}

bool Backup::BuildWorkingArchive(QString *reason)
{
    const QString archive = WorkingArchive();
    // An old archive that cannot be removed stops the backup instead of being overwritten.
    if (QFileInfo::exists(archive) && !SafeSave::Remove(archive)) {
        *reason = QStringLiteral("impossible de supprimer l'ancienne archive ")
            + QDir::toNativeSeparators(archive);
        return false;
    }
    QList<ZipArchive::Source> files;
    // Only top-level files are taken, hidden ones included and symlinks left out, sorted by name
    // so that the entry order is fixed.
    const QFileInfoList entries
        = QDir(m_db.folders().DataFolder())
              .entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : entries)
        files.append({ file.fileName(), file.filePath() });
    Progress &progress = m_db.progress();
    const auto show = [&progress](int percent) { progress.Show(percent); };
    return ZipArchive::Create(archive, files, kLevel, show, reason) && CheckArchive(files, reason);
}

bool Backup::CheckArchive(const QList<ZipArchive::Source> &files, QString *reason)
{
    const QString archivePath = WorkingArchive();
    const auto unlike = [&](const QString &what) {
        *reason = QStringLiteral("l'archive ") + QDir::toNativeSeparators(archivePath)
            + QStringLiteral(" relue ne correspond pas au fichier ") + what;
        return false;
    };
    ZipArchive archive;
    if (!archive.Open(archivePath)) {
        *reason = QStringLiteral("l'archive ") + QDir::toNativeSeparators(archivePath)
            + QStringLiteral(" relue : ") + archive.Reason();
        return false;
    }
    const QList<ZipArchive::Entry> &entries = archive.Entries();
    // Entries are matched to files by position, so the archive must list them in the order given
    // to Create.
    if (entries.size() != files.size())
        return unlike(QDir::toNativeSeparators(m_db.folders().DataFolder()));
    for (int i = 0; i < entries.size(); ++i) {
        const auto &[name, path] = files[i];
        QFile file(path);
        if (entries[i].name != name || !entries[i].isFile || !file.open(QIODevice::ReadOnly)
            || entries[i].size != file.size())
            return unlike(name);
        // Read hands over the entry in blocks, and each block must equal the next bytes of the
        // file. The file must also be at its end afterwards, so a file that kept more bytes is
        // caught as well.
        const bool same = archive.Read(
            i, [&file](QByteArrayView block) { return file.read(block.size()) == block; });
        if (!same || !file.atEnd())
            return unlike(name);
    }
    return true;
}
