/*
 * Builds one database update from fuzz input and runs it. The input's first parts go to the local
 * data files through WriteDataFiles. The next parts go to the medium files, one each, and an empty
 * part leaves that file out. One more byte picks which merge fields apply. The update runs inside
 * ReplaceFolderFiles, then the first lyrics are read from the session's database. Seeds builds
 * inputs in the same order, so the Take calls in FuzzOne and the parts in Seeds must stay in step.
 */
#include "UpdateMediumFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "maintenance/DatabaseUpdate.h"
#include "maintenance/UpdateSource.h"
#include "session/Session.h"

#include <QDir>

namespace {

// The order of this list is the order of the input's first parts, and Seeds passes the same list
// to DemoParts.
const QStringList kLocalFiles { QStringLiteral("KVG-GEST"), QStringLiteral("KVL-CHT"),
    QStringLiteral("KVL-REC"), QStringLiteral("KVL-CREC"), QStringLiteral("KVG-CHT"),
    QStringLiteral("KVG-REC"), QStringLiteral("KVG-CREC") };
// One input part per name, in this order; Seeds reads the demo medium in the same order.
const QStringList kMediumFiles { QStringLiteral("KVG-GEST"), QStringLiteral("KVG-ADMT"),
    QStringLiteral("KVG-CHT"), QStringLiteral("KVG-REC"), QStringLiteral("KVG-CREC"),
    QStringLiteral("KVG-CPR") };

QString MediumRoot(const QString &drive)
{
    return drive + QStringLiteral("/medium");
}

} // namespace

int UpdateMediumFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    drive.WriteDataFiles(input, kLocalFiles);
    const QString medium
        = UpdateSource::MediumFolder(MediumRoot(drive.Drive()), QStringLiteral("RVX"));
    QDir().mkpath(medium);
    for (const QString &baseName : kMediumFiles) {
        const QByteArray bytes = input.Take();
        // A file is written only for a non-empty part, so inputs can reach updates where some
        // medium files are absent.
        if (!bytes.isEmpty())
            FuzzDrive::Write(medium + u'/' + baseName + QStringLiteral(".RVX"), bytes);
    }
    UpdateMerge::Fields fields;
    // Bit i of this byte sets field i. The seed byte 0x7F turns on fields 0 to 6, and 0 turns on
    // none; a field past bit 7 is always off.
    const uint8_t chosen = input.TakeByte();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = (chosen >> i) & 1;
    const auto session = drive.Open();
    // The update runs as the callback of ReplaceFolderFiles, the same call the restore command
    // uses around its Restore run.
    session->ReplaceFolderFiles(
        [&] {
            DatabaseUpdate(session->folders, Progress::None())
                .Run(UpdateSource::Folder(MediumRoot(drive.Drive())), fields);
        },
        false);
    // Reading lyrics afterwards goes through the files the merge has just written.
    FuzzDrive::ReadFirstLyrics(session->database);
    return 0;
}

QList<QByteArray> UpdateMediumFuzz::Seeds(const QString &demoDrive)
{
    // The demo's update medium, written beside the demo by the seed writer.
    const QString medium = UpdateSource::MediumFolder(MediumRoot(demoDrive), QStringLiteral("RVX"));
    QByteArray mediumParts;
    for (const QString &baseName : kMediumFiles)
        mediumParts += FuzzInput::Part(
            FuzzDrive::ReadAll(medium + u'/' + baseName + QStringLiteral(".RVX")));
    const QByteArray local = FuzzDrive::DemoParts(demoDrive, kLocalFiles);
    // Both seeds share the local and medium parts and differ only in the final field byte.
    return { local + mediumParts + QByteArray(1, char(0x7F)),
        local + mediumParts + QByteArray(1, 0) };
}
