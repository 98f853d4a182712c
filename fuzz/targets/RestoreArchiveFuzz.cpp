/*
 * Writes the whole input as the backup archive on an empty drive, opens a session, restores the
 * archive through the session's folder replacement, then reads the first songs' lyrics from what
 * was restored. Seeds are the two archives FuzzDemo writes.
 */
#include "RestoreArchiveFuzz.h"

#include "FuzzDrive.h"

#include "maintenance/Restore.h"
#include "session/Session.h"

#include <QDir>

int RestoreArchiveFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    const FuzzDrive &drive = FuzzDrive::Reset();
    const QString archive = drive.Drive() + QStringLiteral("/sauvegarde.zip");
    // No FuzzInput here: the archive takes every byte, with no length prefix.
    FuzzDrive::Write(archive, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const auto session = drive.Open();
    // The restore runs inside ReplaceFolderFiles, as the restore command runs it.
    session->ReplaceFolderFiles(
        [&] { Restore(session->folders, Progress::None()).Run(archive); }, false);
    FuzzDrive::ReadFirstLyrics(session->database);
    return 0;
}

QList<QByteArray> RestoreArchiveFuzz::Seeds(const QString &demoDrive)
{
    // Written by the seed writer: the demo's backup, and its files stored uncompressed.
    QList<QByteArray> seeds;
    for (const char *name : { "sauvegarde.zip", "sauvegarde-stockee.zip" })
        seeds.append(FuzzDrive::ReadAll(demoDrive + u'/' + QLatin1StringView(name)));
    return seeds;
}
