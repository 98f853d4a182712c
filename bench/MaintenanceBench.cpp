// Backup, restore and publisher update of the packed 32,767-song database.

#include "BenchCase.h"
#include "lyrics/LyricsPacking.h"
#include "maintenance/Backup.h"
#include "maintenance/DatabaseUpdate.h"
#include "maintenance/Restore.h"
#include "session/Session.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QString CopyPath(const Session &s)
{
    return s.folders.Drive() + QStringLiteral("/bench-sauvegarde.zip");
}

void Report(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

int WholeBackup(Session &s)
{
    const BackupResult result
        = Backup(s.database).Run([&s](const QString &) { return CopyPath(s); });
    if (result.status != BackupResult::Status::Done)
        Report(result.message);
    return s.database.Counts().SongCount;
}

// Packed already: the archive step alone, as the backup runs it once the files are closed.
void PackAndClose(Session &s)
{
    LyricsPacking::Textes_En_1_Fichier(s.database);
    s.database.CloseAllDataFiles();
}

int ArchiveOnly(Session &s)
{
    QString reason;
    if (!Backup(s.database).BuildWorkingArchive(&reason))
        Report(reason);
    return s.database.Counts().SongCount;
}

int RestoreBackup(Session &s)
{
    RestoreResult result;
    s.ReplaceFolderFiles(
        [&] { result = Restore(s.folders, s.database.progress()).Run(CopyPath(s)); }, false);
    if (result.status != RestoreResult::Status::Done)
        Report(result.message);
    return s.database.Counts().SongCount;
}

const BenchCase kBackup(
    QStringLiteral("backup: packing, archive read back, copy"), 900, {}, WholeBackup, 3);
const BenchCase kArchive(QStringLiteral("backup: archive step alone (deflate 9, read back)"), 910,
    PackAndClose, ArchiveOnly, 3);
const BenchCase kRestore(
    QStringLiteral("restore of that backup, database reopened"), 920, {}, RestoreBackup, 3);

} // namespace

namespace {

QString MediumRoot(const Session &s)
{
    return s.folders.Drive() + QStringLiteral("/bench-medium");
}

// A publisher medium holding the database's own publisher files: the same songs again.
void MakeMedium(Session &s)
{
    const QString medium = UpdateSource::MediumFolder(MediumRoot(s), s.folders.FolderCode());
    QDir().mkpath(medium);
    for (const char *name :
        { "KVG-GEST", "KVG-ADMT", "KVG-CHT", "KVG-REC", "KVG-CREC", "KVG-CPR" }) {
        const QString file = QString::fromLatin1(name) + u'.' + s.folders.FolderCode();
        QFile::remove(medium + u'/' + file);
        QFile::copy(s.folders.DataFile(QString::fromLatin1(name)), medium + u'/' + file);
    }
}

int UpdateFromMedium(Session &s)
{
    UpdateResult result;
    s.ReplaceFolderFiles(
        [&] {
            result = DatabaseUpdate(s.folders, s.database.progress())
                         .Run(UpdateSource::Folder(MediumRoot(s)),
                             UpdateMerge::FieldsOf(QStringLiteral("OOOOOOO")));
        },
        false);
    if (result.status != UpdateResult::Status::Done)
        Report(result.message);
    return s.database.Counts().SongCount;
}

const BenchCase kUpdate(QStringLiteral("update from a medium of the same songs, every box checked"),
    930, MakeMedium, UpdateFromMedium, 3);

} // namespace
