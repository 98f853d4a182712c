/*
 * Builds the seed drive in the order a first run would leave it: the demo database written, a
 * session started on code "RVX" whose settings and list settings are saved, the concordance
 * rebuilt, a compressed backup and an uncompressed copy of the data folder, then the update
 * medium. Only the database and medium writes are checked; either failure prints its error and
 * returns false.
 */
#include "FuzzDemo.h"

#include "DemoDatabase.h"
#include "FuzzDrive.h"
#include "RawZip.h"

#include "maintenance/Backup.h"
#include "search/ConcordanceBuilder.h"
#include "session/Session.h"

#include <QDir>
#include <cstdio>

bool FuzzDemo::Write(const QString &drive)
{
    QString error;
    Folders folders(drive);
    if (!DemoDatabase::WriteFromSource(folders, 0, DemoDatabase::Existing::Replace, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    Session session(drive);
    Session::StartOptions options;
    options.documentsFolder = drive;
    options.code = QStringLiteral("RVX");
    session.Start(options);
    session.SaveSettings();
    session.listSettings.Save(session.ListSettingsPath());
    ConcordanceBuilder::RebuildConcordance(session.database, Progress::None());
    const QString archive = drive + QStringLiteral("/sauvegarde.zip");
    // The destination callback ignores the name it is given and always answers the archive at the
    // drive's top, where the restore seeds read it.
    Backup(session.database).Run([&](const QString &) { return archive; });
    // The same files stored uncompressed, so that the fuzzer can change their bytes.
    RawZip stored;
    const QDir data(session.folders.DataFolder());
    // Only plain files of the data folder go into the stored archive; subfolders are not walked.
    for (const QString &name : data.entryList(QDir::Files))
        stored.Add(name, FuzzDrive::ReadAll(data.filePath(name)));
    FuzzDrive::Write(drive + QStringLiteral("/sauvegarde-stockee.zip"), stored.Bytes());
    const QString medium = drive + QStringLiteral("/medium");
    // An empty path back means the medium was not written.
    if (DemoDatabase::WriteUpdateMedium(medium, QStringLiteral("RVX"), 0, &error).isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}
