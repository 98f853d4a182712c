/*
 * Keeps one scratch drive per process: a temporary folder made on the first Reset and emptied on
 * each later one, with its root, data and text folders under "Oreun". A body calls Reset, writes
 * its parts with WriteDataFiles or Write, then Open starts a session on it; the Demo helpers read
 * files from the seed drive back in the length-prefixed form WriteDataFiles takes.
 */
#include "FuzzDrive.h"

#include "FuzzInput.h"

#include "lyrics/LyricsReader.h"
#include "session/Session.h"
#include "settings/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

FuzzDrive::FuzzDrive(const QString &drive)
    : m_drive(drive)
{ }

FuzzDrive &FuzzDrive::Reset()
{
    // Made once: a new temporary folder per input would cost more than most bodies.
    static QTemporaryDir dir;
    // Both statics live until the process ends; the folder is made first, so the drive's path
    // names it for every call.
    static FuzzDrive drive(dir.path());
    // A previous input may have left any files, or replaced a folder by a file, so everything goes
    // before the folders are made again.
    drive.Empty();
    QDir().mkpath(drive.DataFolder());
    QDir().mkpath(drive.TextFolder());
    return drive;
}

void FuzzDrive::Empty() const
{
    // A session keeps the root folder as the current folder: leave it before removing it.
    QDir::setCurrent(m_drive);
    QDir drive(m_drive);
    const auto entries = drive.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        // A link to a folder is removed as a link, so the recursive removal never walks into what
        // it points at.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

QString FuzzDrive::RootFile(const QString &fileName) const
{
    // With the drive "/tmp/x", RootFile("a") is "/tmp/x/Oreun/a" and DataFolder() is
    // "/tmp/x/Oreun/Korvelin.RVX".
    return m_drive + QStringLiteral("/Oreun/") + fileName;
}

QString FuzzDrive::DataFolder() const
{
    return RootFile(QStringLiteral("Korvelin.RVX"));
}

QString FuzzDrive::TextFolder() const
{
    return RootFile(QStringLiteral("Kvl-Txt.RVX"));
}

QString FuzzDrive::DataFile(const QString &baseName) const
{
    // DataFile("KVL-CHT") gives the data folder + "/KVL-CHT.RVX".
    return DataFolder() + u'/' + baseName + QStringLiteral(".RVX");
}

void FuzzDrive::Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A file that cannot be opened is skipped without a word.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

std::unique_ptr<Session> FuzzDrive::Open() const
{
    auto session = std::make_unique<Session>(m_drive);
    Session::StartOptions options;
    options.documentsFolder = m_drive;
    options.code = QStringLiteral("RVX");
    session->Start(options);
    return session;
}

void FuzzDrive::WriteDataFiles(FuzzInput &input, const QStringList &baseNames) const
{
    for (const QString &baseName : baseNames) {
        // Each base name takes a part even when it is empty, so the parts keep their places: the
        // third part always goes to the third name.
        const QByteArray bytes = input.Take();
        if (!bytes.isEmpty())
            Write(DataFile(baseName), bytes);
    }
}

QString FuzzDrive::DemoDataFile(const QString &demoDrive, const QString &baseName)
{
    // The demo writer names its folders as it likes: found whatever their case.
    return Folders(demoDrive).DataFile(baseName);
}

QByteArray FuzzDrive::ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FuzzDrive::DemoParts(const QString &demoDrive, const QStringList &baseNames)
{
    QByteArray parts;
    for (const QString &baseName : baseNames)
        parts += FuzzInput::Part(ReadAll(DemoDataFile(demoDrive, baseName)));
    return parts;
}

void FuzzDrive::ReadFirstLyrics(Database &db)
{
    // At most 12 songs, numbered from 1; a count of 0 reads none.
    const int count = qMin<int>(db.Counts().SongCount, 12);
    for (int n = 1; n <= count; ++n) {
        // A song the database cannot read is skipped.
        if (const auto song = db.ReadSong(n))
            LyricsReader::ReadSongLyrics(db, *song);
    }
}
