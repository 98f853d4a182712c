// The backup: what its archive holds, its name, and the copy to the chosen file, which replaces
// that file only when whole.

#include "FailDevice.h"
#include "FixtureDrive.h"
#include "TestFiles.h"
#include "maintenance/Backup.h"
#include "maintenance/FileCopy.h"
#include "session/Session.h"
#include "util/Progress.h"
#include "util/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records the busy flag and every percent shown, so a test can compare the whole run of the bar.
class RecordingProgress : public Progress
{
public:
    void SetBusy(bool busy) override { this->busy = busy; }
    void Show(int percent) override { shown.append(percent); }
    bool busy = false;
    QList<int> shown;
};

// Entry name -> bytes.
QMap<QString, QByteArray> Contents(const QString &archivePath)
{
    QMap<QString, QByteArray> contents;
    ZipArchive archive;
    // An archive that cannot be opened yields an empty map.
    if (!archive.Open(archivePath))
        return contents;
    for (int i = 0; i < archive.Entries().size(); ++i) {
        QByteArray bytes;
        // Each block handed over is appended in turn, so a whole entry is collected into one
        // buffer.
        archive.Read(i, [&bytes](QByteArrayView block) {
            bytes.append(block);
            return true;
        });
        contents.insert(archive.Entries()[i].name, bytes);
    }
    return contents;
}

// Lists only the files directly in the folder; QDir::Files leaves out subfolders and what they
// hold.
QMap<QString, QByteArray> FilesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        files.insert(file.fileName(), TestFiles::Bytes(file.filePath()));
    return files;
}

// Deterministic bytes: i * 7 alone would repeat every 256 bytes, and the i / 251 term breaks that
// period, so bytes copied to the wrong offset would differ; for example, byte 1 is 7.
QByteArray Pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// A negative failAfter leaves the copy unwrapped. Otherwise the destination is wrapped in a
// FailDevice built with that count. The callback hands back the destination whatever name is
// suggested.
BackupResult BackUp(Session &session, const QString &destination, qint64 failAfter = -1)
{
    Backup backup(session.database);
    if (failAfter >= 0)
        backup.copier.wrapDestination = [failAfter](QIODevice &target) {
            return std::make_unique<FailDevice>(target, failAfter);
        };
    return backup.Run([&destination](const QString &) { return destination; });
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void archiveHoldsExactlyTheDataFolder()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Alléluia"_s));
        drive.AddSongbook(u"Recueil"_s, u"REC"_s);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Louez"_s });
        // A file in a subfolder of the data folder; comparing the archive with FilesOf shows that
        // it is left out.
        QDir(drive.DataFolder()).mkdir(u"sous-dossier"_s);
        drive.WriteText(drive.DataFolder() + u"/sous-dossier/ailleurs.txt"_s, { u"non"_s });
        auto session = drive.Open();
        const QString destination = drive.Drive() + u"/copie.zip"_s;

        const BackupResult result = BackUp(*session, destination);
        QCOMPARE(result.status, BackupResult::Status::Done);
        QCOMPARE(result.message, u"Sauvegarde effectuée avec succès"_s);
        // Packed first: the text is in the stores, no lyrics file is left loose.
        QCOMPARE(QDir(drive.TextFolder()).entryList(QDir::Files), QStringList());
        const QMap<QString, QByteArray> files = FilesOf(drive.DataFolder());
        // The lyrics from PRG1.TXT now sit in this store, which is why the text folder can be
        // empty.
        QVERIFY(files.value(u"KVL-1CPR.RVX"_s).contains("Louez"));
        QCOMPARE(Contents(destination), files);
        // The working archive stays in the root folder; the database is open again.
        QCOMPARE(TestFiles::Bytes(drive.Drive() + u"/Oreun/Cantrelo-RVX.zip"_s),
            TestFiles::Bytes(destination));
        // The database must be readable again after the backup, so the song can still be counted
        // and read.
        QCOMPARE(session->database.Counts().SongCount, 1);
        QVERIFY(session->database.ReadSong(1).has_value());
    }

    // With no songs, every data file is still archived, and KVL-CHT.RVX is archived as zero bytes.
    void emptyDatabaseGivesAnArchiveOfEmptyFiles()
    {
        FixtureDrive drive;
        auto session = drive.Open();
        const QString destination = drive.Drive() + u"/vide.zip"_s;
        QCOMPARE(BackUp(*session, destination).status, BackupResult::Status::Done);
        const QMap<QString, QByteArray> contents = Contents(destination);
        QVERIFY(contents.contains(u"KVL-CHT.RVX"_s));
        QCOMPARE(contents.value(u"KVL-CHT.RVX"_s), QByteArray());
        QCOMPARE(contents, FilesOf(drive.DataFolder()));
    }

    void cancelledKeepsTheWorkingArchive()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Un"_s));
        auto session = drive.Open();
        QString suggested;
        // Returning an empty name from the callback cancels the backup; the callback also captures
        // the suggested name.
        const BackupResult result = Backup(session->database).Run([&](const QString &name) {
            suggested = name;
            return QString();
        });
        QCOMPARE(result.status, BackupResult::Status::Cancelled);
        QVERIFY(suggested.startsWith(u"Cantrelo.RVX ["_s));
        // The time is written as 14h30 (see suggestedName), so the name holds no colon.
        QVERIFY(!suggested.contains(u':'));
        QVERIFY(QFileInfo::exists(drive.Drive() + u"/Oreun/Cantrelo-RVX.zip"_s));
        QCOMPARE(session->database.Counts().SongCount, 1);
    }

    void suggestedName_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("name");
        // Hours and minutes are zero-padded, so 0:05 becomes 00h05.
        QTest::newRow("afternoon") << QDateTime(QDate(2007, 3, 5), QTime(14, 30))
                                   << u"Cantrelo.RVX [2007-03-05 14h30].zip"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 5))
                                  << u"Cantrelo.RVX [2026-12-31 00h05].zip"_s;
    }

    void suggestedName()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, name);
        QCOMPARE(Backup::SuggestedName(u"RVX"_s, when), name);
    }

    void failedCopyKeepsTheChosenFileAndTheWorkingArchive()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Un"_s));
        auto session = drive.Open();
        const QString destination = drive.Drive() + u"/ancienne.zip"_s;
        // The chosen file already holds an older backup, which a failed copy must leave as it was.
        TestFiles::Write(destination, "ancienne sauvegarde");

        const BackupResult result = BackUp(*session, destination, 1500);
        QCOMPARE(result.status, BackupResult::Status::Failed);
        const QString working = drive.Drive() + u"/Oreun/Cantrelo-RVX.zip"_s;
        QCOMPARE(
            result.message, FileCopy::FailureMessage(working, destination, FailDevice::Reason()));
        // The message names the working archive with native separators, in upper case.
        QVERIFY(result.message.startsWith(u"La copie du fichier "_s
            + QDir::toNativeSeparators(working).toUpper() + u" vers le fichier "_s));
        QCOMPARE(TestFiles::Bytes(destination), QByteArray("ancienne sauvegarde"));
        // The working archive stays complete after the failure.
        QCOMPARE(Contents(working), FilesOf(drive.DataFolder()));
        QCOMPARE(session->database.Counts().SongCount, 1);
    }

    void copyMovesTheBarBlockByBlock_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<int>>("shown");
        // The file is copied in 1024-byte blocks. The bar shows 0 first, then the rounded percent
        // after each block, then 0 again. For 2500 bytes: 1024 / 2500 = 40.96 gives 41, 2048 /
        // 2500 = 81.92 gives 82, and the last block gives 100. An empty file shows only the two
        // zeros.
        QTest::newRow("empty") << qint64(0) << QList<int> { 0, 0 };
        QTest::newRow("one byte") << qint64(1) << QList<int> { 0, 100, 0 };
        QTest::newRow("one block") << qint64(1024) << QList<int> { 0, 100, 0 };
        // 1024 / 1025 is 99.9 percent, which rounds to 100, so 100 appears twice.
        QTest::newRow("one block and a byte") << qint64(1025) << QList<int> { 0, 100, 100, 0 };
        QTest::newRow("three blocks, last short")
            << qint64(2500) << QList<int> { 0, 41, 82, 100, 0 };
    }

    void copyMovesTheBarBlockByBlock()
    {
        QFETCH(qint64, size);
        QFETCH(QList<int>, shown);
        QTemporaryDir dir;
        const QString source = dir.filePath(u"source.zip"_s);
        const QString destination = dir.filePath(u"copie.zip"_s);
        TestFiles::Write(source, Pattern(size));
        // The destination is older and longer than the source, so a copy that failed to truncate
        // it would leave trailing bytes.
        TestFiles::Write(destination, "plus ancien et plus long que la source");
        RecordingProgress progress;
        const CopyResult result = FileCopy::CopyFileWithProgress(source, destination, progress);
        QVERIFY(result.Ok());
        QCOMPARE(progress.shown, shown);
        // The busy flag must be cleared once the copy ends.
        QVERIFY(!progress.busy);
        QCOMPARE(TestFiles::Bytes(destination), Pattern(size));
        // The source is never touched, an empty one included.
        QVERIFY(QFileInfo::exists(source));
        QCOMPARE(TestFiles::Bytes(source), Pattern(size));
    }

    void failedCopyLeavesTheDestination_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("failAfter"); // -1: the source is missing
        QTest::newRow("missing source") << qint64(0) << qint64(-1);
        QTest::newRow("full at once") << qint64(3000) << qint64(0);
        QTest::newRow("full within a block") << qint64(3000) << qint64(1000);
        // Fails exactly at the end of the first 1024-byte block.
        QTest::newRow("full after a block") << qint64(3000) << qint64(1024);
        QTest::newRow("full at the last byte") << qint64(3000) << qint64(2999);
    }

    void failedCopyLeavesTheDestination()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, failAfter);
        QTemporaryDir dir;
        const QString source = dir.filePath(u"source.zip"_s);
        const QString destination = dir.filePath(u"copie.zip"_s);
        // The missing-source row writes no source file at all.
        if (failAfter >= 0)
            TestFiles::Write(source, Pattern(size));
        TestFiles::Write(destination, "avant");
        RecordingProgress progress;
        FileCopy copy(progress);
        copy.wrapDestination = [failAfter](QIODevice &target) {
            return std::make_unique<FailDevice>(target, failAfter);
        };
        const CopyResult result = copy.Run(source, destination);
        QVERIFY(!result.Ok());
        QVERIFY(
            result.message.startsWith(FileCopy::FailureMessage(source, destination, QString())));
        if (failAfter >= 0)
            QVERIFY(result.message.endsWith(FailDevice::Reason()));
        QCOMPARE(TestFiles::Bytes(destination), QByteArray("avant"));
        // Only the source and the destination remain, so no partial file is left beside them; the
        // missing-source row has only the destination.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), failAfter >= 0 ? 2 : 1);
        // The bar is put back to 0 even when the copy fails.
        QCOMPARE(progress.shown.last(), 0);
        QVERIFY(!progress.busy);
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
