// Backup and restore.

#include "CliCommand.h"
#include "maintenance/Backup.h"
#include "maintenance/Restore.h"
#include "session/Session.h"

#include <QDateTime>

namespace {

int BackupTo(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: backup FILE"));
        return 64;
    }
    // A relative FILE is taken from the folder the command was typed in.
    const QString file = c.PathArgument(0);
    // The name callback ignores the name it is offered and always returns FILE.
    const BackupResult result
        = Backup(c.session.database).Run([&file](const QString &) { return file; });
    if (result.status != BackupResult::Status::Done) {
        c.Err(result.message);
        return 1;
    }
    c.Out(result.message);
    return 0;
}

int BackupName(CliContext &c)
{
    c.Out(Backup::SuggestedName(c.session.folders.FolderCode(), QDateTime::currentDateTime()));
    return 0;
}

int RestoreFrom(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: restore FILE"));
        return 64;
    }
    const QString file = c.PathArgument(0);
    Session &s = c.session;
    RestoreResult result;
    // The settings file is neither written nor read again: --code holds for the whole run.
    const Session::StartResult reopened = s.ReplaceFolderFiles(
        [&] { result = Restore(s.folders, s.database.progress()).Run(file); }, false);
    // The result is only set inside the callback, and its status decides success before any
    // reopening message is shown.
    if (result.status != RestoreResult::Status::Done) {
        c.Err(result.message);
        return 1;
    }
    c.Out(result.message);
    // A message from reopening goes to standard error, yet the command still returns 0 once the
    // restore is done.
    if (!reopened.message.isEmpty())
        c.Err(reopened.message);
    return 0;
}

const CliCommand kBackup("backup", "backup FILE", BackupTo);
const CliCommand kBackupName("backup-name", "backup-name", BackupName);
const CliCommand kRestore("restore", "restore FILE", RestoreFrom);

} // namespace
