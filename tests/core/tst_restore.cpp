// The staged restore: archives it refuses without touching a byte, failures of the swap that
// put everything back, and a start that mends a restore cut short by a crash.

#include "FailDevice.h"
#include "FixtureDrive.h"
#include "RawZip.h"
#include "TestFiles.h"
#include "lyrics/LyricsReader.h"
#include "maintenance/Backup.h"
#include "maintenance/Restore.h"
#include "records/GestionRecord.h"
#include "session/Session.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Registering SwapStep as a metatype lets the data functions below put it in a QTest column and
// lets QFETCH read it back.
Q_DECLARE_METATYPE(SwapStep)

namespace {

using Files = QList<std::pair<QString, QByteArray>>;

// A database of one song, as another archiver would have stored it (names in mixed case).
Files ArchivedDatabase(const QString &code = u"RVX"_s)
{
    // The general record carries the supplier name that archiveOfAnotherArchiverRestores and
    // startMendsARestoreCutShort read back after a restore.
    GestionRecord general;
    general.SupplierName = u"Fournisseur archivé"_s;
    ChantRecord song = FixtureDrive::Song(u"Restauré"_s);
    // Text number 1 matches the PRG1.TXT entry of the store below, so reading song 1 after the
    // restore gives "Texte restauré" even though no loose text file is left.
    song.TextNumber = 1;
    // The store is Cp1252 text with CRLF line ends: a line naming the text file, then the text's
    // own line.
    const QByteArray store
        = Cp1252::encode(u"$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT\r\nTexte restauré\r\n"_s);
    // Only this name is in mixed case; every other entry is upper case, so the restore must match
    // the required names without regard to case.
    Files files { { u"Kvg-gest."_s + code, general.ToBytes() } };
    // These seven files are empty: zero bytes is a whole number of records, so they pass the
    // record check while still counting as present. "required file missing" drops KVL-THM from
    // this set.
    for (const char *name :
        { "KVG-ADMT", "KVL-REC", "KVL-CREC", "KVL-THM", "KVL-LST", "KVL-1CPR", "KVL-2CPR" })
        files.append({ QString::fromLatin1(name) + u'.' + code, QByteArray() });
    files.append({ u"KVL-CHT."_s + code, song.ToBytes() });
    files.append({ u"KVG-CPR."_s + code, store });
    files.append({ u"KVL-TIT."_s + code, QByteArray(65, 'x') }); // stale: rebuilt
    return files;
}

// Entries go into the archive in list order.
RawZip ZipOf(const Files &files)
{
    RawZip zip;
    for (const auto &[name, bytes] : files)
        zip.Add(name, bytes);
    return zip;
}

// The list is taken by value, so the caller's list is left as it was. Every entry whose name
// matches exactly, case included, is removed.
Files Without(Files files, const QString &name)
{
    files.removeIf([&name](const auto &file) { return file.first == name; });
    return files;
}

// Only entries whose name matches exactly get the new bytes. An absent name returns the list
// unchanged.
Files Replacing(Files files, const QString &name, const QByteArray &bytes)
{
    for (auto &file : files) {
        if (file.first == name)
            file.second = bytes;
    }
    return files;
}

// A fixture of two songs, one of them with a loose lyrics file, and a concordance file.
struct Current
{
    // The archive path lies inside the drive, so Snapshot includes the archive itself. Each test
    // therefore takes its "before" snapshot only after writing the archive.
    Current()
    {
        drive.AddSong(FixtureDrive::Song(u"Premier"_s));
        drive.AddSong(FixtureDrive::Song(u"Second"_s));
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Texte actuel"_s });
        drive.WriteText(drive.TextFolder() + u"/KVL_CCDC.RVX"_s, { u"concordance"_s });
        session = drive.Open();
        archive = drive.Drive() + u"/archive.zip"_s;
    }

    // Maps each file of the whole drive to its bytes, so one comparison covers both folders and
    // any stray file.
    QMap<QString, QByteArray> Snapshot() const { return TestFiles::Snapshot(drive.Drive()); }

    // The restore runs inside the session's ReplaceFolderFiles callback. prepare runs on the
    // Restore before Run, so a test can install failure hooks on it.
    RestoreResult Run(const std::function<void(Restore &)> &prepare = {})
    {
        RestoreResult result;
        session->ReplaceFolderFiles(
            [&] {
                Restore restore(session->folders, Progress::None());
                if (prepare)
                    prepare(restore);
                result = restore.Run(archive);
            },
            false);
        return result;
    }

    FixtureDrive drive;
    std::unique_ptr<Session> session;
    QString archive;
};

// Lists the folders matching Cantrelo-* under Oreun. Every test expects none to remain, whether
// the restore finished, was refused, failed or was mended at start.
QStringList Leftovers(const FixtureDrive &drive)
{
    return QDir(drive.Drive() + u"/Oreun"_s).entryList({ u"Cantrelo-*"_s }, QDir::Dirs);
}

} // namespace

class TestRestore : public QObject
{
    Q_OBJECT

private slots:
    // Backs up the current drive, changes it, then restores the backup. It checks that the data
    // folder returns byte for byte and that later additions vanish.
    void backupComesBackWhole()
    {
        Current current;
        QCOMPARE(Backup(current.session->database)
                     .Run([&](const QString &) { return current.archive; })
                     .status,
            BackupResult::Status::Done);
        // Taken after the backup, so it is the state the restore must bring back.
        const QMap<QString, QByteArray> backedUp = current.Snapshot();
        // Changes after the backup: a song, an edited text, a new file in the data folder.
        current.session->database.WriteSong(3, FixtureDrive::Song(u"Troisième"_s));
        current.drive.WriteText(current.drive.TextFolder() + u"/PRG1.TXT"_s, { u"Modifié"_s });
        current.drive.WriteText(current.drive.TextFolder() + u"/KVL_CCDC.RVX"_s, { u"c"_s });
        // A file created after the backup. The restore replaces the whole data folder, so this
        // file must not survive.
        current.drive.WriteText(current.drive.DataFile(u"LLS1"_s), { u"liste"_s });

        const RestoreResult result = current.Run();
        QCOMPARE(result.status, RestoreResult::Status::Done);
        QCOMPARE(result.message, u"Restauration effectuée avec succès"_s);
        QCOMPARE(current.session->database.Counts().SongCount, 2);
        // PRG1.TXT was changed to "Modifié" after the backup, yet song 1 reads "Texte actuel"
        // again.
        QCOMPARE(LyricsReader::ReadSongLyrics(
                     current.session->database, *current.session->database.ReadSong(1))
                     .lines,
            QStringList { u"Texte actuel"_s });
        // The data folder is the backed-up one again, its indexes rebuilt to the same bytes;
        // the text folder only holds what reading song 1 again restored.
        const QMap<QString, QByteArray> now = current.Snapshot();
        for (auto it = backedUp.begin(); it != backedUp.end(); ++it) {
            // Only data-folder paths are compared. The archive and the text folder are left out
            // because the text folder no longer holds what it held at backup time.
            if (it.key().contains(u"Korvelin.RVX/"_s))
                QCOMPARE(now.value(it.key()), it.value());
        }
        QVERIFY(!QFileInfo::exists(current.drive.DataFile(u"LLS1"_s)));
        QCOMPARE(
            QDir(current.drive.TextFolder()).entryList(QDir::Files), QStringList { u"PRG1.TXT"_s });
        QCOMPARE(Leftovers(current.drive), QStringList());
    }

    // Restores the hand-built archive over the two-song fixture. The old loose PRG1.TXT
    // disappears, while song 1's lyrics come from the restored store.
    void archiveOfAnotherArchiverRestores()
    {
        Current current;
        TestFiles::Write(current.archive, ZipOf(ArchivedDatabase()).Bytes());
        QCOMPARE(current.Run().status, RestoreResult::Status::Done);
        Session &session = *current.session;
        QCOMPARE(session.database.Counts().SongCount, 1);
        QCOMPARE(session.database.SupplierName(), u"Fournisseur archivé"_s);
        QCOMPARE(session.database.ReadTitleLine(1).trimmed(), u"Restauré"_s);
        QCOMPARE(QDir(current.drive.TextFolder()).entryList(QDir::Files), QStringList());
        QCOMPARE(
            LyricsReader::ReadSongLyrics(session.database, *session.database.ReadSong(1)).lines,
            QStringList { u"Texte restauré"_s });
    }

    void refusedArchiveChangesNothing_data()
    {
        // When written is false no archive file is created, which gives the "introuvable" reason.
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("reason"); // a part of the second line
        const Files good = ArchivedDatabase();
        const QByteArray bytes = ZipOf(good).Bytes();
        QTest::newRow("no such file") << false << QByteArray() << u"introuvable"_s;
        QTest::newRow("not a ZIP") << true << QByteArray("PK? non") << u"pas une archive ZIP"_s;
        // An empty reason is contained in any message, so these rows check only the status, the
        // first line and that nothing changed.
        QTest::newRow("empty file") << true << QByteArray() << QString();
        QTest::newRow("truncated") << true << bytes.left(bytes.size() / 2) << QString();
        QTest::newRow("end cut off") << true << bytes.chopped(10) << QString();
        // A good archive with one checksum spoiled.
        QTest::newRow("altered bytes")
            << true << ZipOf(good).SpoilChecksum().Bytes() << u"est altéré"_s;
        // Each name is added to an otherwise good archive: parent-folder paths, subfolders, a
        // drive prefix, an absolute path, a trailing slash, reserved device names such as COM1,
        // and a wildcard.
        for (const QString &name :
            { u"../KVL-PIEGE.RVX"_s, u"sous/PIEGE.TXT"_s, u"..\\PIEGE.TXT"_s, u"C:PIEGE.TXT"_s,
                u"/tmp/PIEGE.TXT"_s, u"Dossier/"_s, u"nul.rvx"_s, u"COM1"_s, u"a*b"_s })
            QTest::addRow("name %s", qPrintable(name))
                << true << ZipOf(good).Add(name, "x").Bytes()
                << u"« "_s + name + u" » n'est pas un simple nom de fichier"_s;
        QTest::newRow("folder entry")
            << true << ZipOf(good).Add(u"Dossier"_s, {}, RawZip::Kind::Folder).Bytes()
            << u"« Dossier » n'est pas un fichier"_s;
        QTest::newRow("link entry")
            << true << ZipOf(good).Add(u"lien"_s, "/etc/passwd", RawZip::Kind::Link).Bytes()
            << u"« lien » n'est pas un fichier"_s;
        // The lower-case twin is added beside the upper-case KVL-CHT.RVX already in the good
        // archive.
        QTest::newRow("names alike but for case")
            << true << ZipOf(good).Add(u"kvl-cht.rvx"_s, {}).Bytes()
            << u"« KVL-CHT.RVX » et « kvl-cht.rvx » ne diffèrent que par la casse"_s;
        // Every file carries the code ABC, but the folder in use has the code RVX.
        QTest::newRow("another code") << true << ZipOf(ArchivedDatabase(u"ABC"_s)).Bytes()
                                      << u"Ce n'est pas une sauvegarde du dossier RVX"_s;
        QTest::newRow("required file missing")
            << true << ZipOf(Without(good, u"KVL-THM.RVX"_s)).Bytes()
            << u"Il manque le fichier KVL-THM.RVX"_s;
        // 71 bytes, which the restore finds is no whole number of KVL-REC records.
        QTest::newRow("partial record")
            << true << ZipOf(Replacing(good, u"KVL-REC.RVX"_s, QByteArray(66 + 5, ' '))).Bytes()
            << u"KVL-REC.RVX ne contient pas un nombre entier d'enregistrements"_s;
    }

    // Whatever the reason for refusal, the drive must be byte-identical afterwards, the archive
    // file included, and the database still hold its two songs.
    void refusedArchiveChangesNothing()
    {
        QFETCH(bool, written);
        QFETCH(QByteArray, archive);
        QFETCH(QString, reason);
        Current current;
        if (written)
            TestFiles::Write(current.archive, archive);
        const QMap<QString, QByteArray> before = current.Snapshot();

        const RestoreResult result = current.Run();
        QCOMPARE(result.status, RestoreResult::Status::Invalid);
        QCOMPARE(result.message.section(u'\n', 0, 0), u"Fichier de sauvegarde non valide"_s);
        QVERIFY2(result.message.contains(reason), qPrintable(result.message));
        QCOMPARE(current.Snapshot(), before);
        QCOMPARE(current.session->database.Counts().SongCount, 2);
    }

    // The two disk-full rows fail extraction through FailDevice and pair it with SwapStep::Done.
    // The other rows leave extraction alone (-1) and fail the swap at the named step.
    void failedSwapPutsEverythingBack_data()
    {
        QTest::addColumn<SwapStep>("step");
        QTest::addColumn<qint64>("failAfter"); // extraction on a full disk, when 0 or more
        // 0 fails on the first byte written; 30 fails part way through a file.
        QTest::newRow("disk full at once") << SwapStep::Done << qint64(0);
        QTest::newRow("disk full within a file") << SwapStep::Done << qint64(30);
        QTest::newRow("safety folder") << SwapStep::SafetyMade << qint64(-1);
        QTest::newRow("data folder aside") << SwapStep::DataSetAside << qint64(-1);
        QTest::newRow("text folder aside") << SwapStep::TextSetAside << qint64(-1);
        QTest::newRow("staging in place") << SwapStep::StagingInPlace << qint64(-1);
        QTest::newRow("new text folder") << SwapStep::TextMade << qint64(-1);
    }

    void failedSwapPutsEverythingBack()
    {
        QFETCH(SwapStep, step);
        QFETCH(qint64, failAfter);
        Current current;
        TestFiles::Write(current.archive, ZipOf(ArchivedDatabase()).Bytes());
        const QMap<QString, QByteArray> before = current.Snapshot();

        const RestoreResult result = current.Run([&](Restore &restore) {
            // The predicate is true only at the chosen step, so every earlier step succeeds and
            // has to be undone.
            restore.swap.failAt = [step](SwapStep at) { return at == step; };
            if (failAfter >= 0)
                restore.wrapExtracted = [failAfter](QIODevice &target) {
                    return std::make_unique<FailDevice>(target, failAfter);
                };
        });
        QCOMPARE(result.status, RestoreResult::Status::Failed);
        QCOMPARE(result.message.section(u'\n', 0, 0),
            u"La restauration a échoué ; la base de données n'a pas été modifiée."_s);
        // From the second line on, the message must carry a cause.
        QVERIFY(!result.message.section(u'\n', 1).isEmpty());
        QCOMPARE(current.Snapshot(), before);
        QCOMPARE(current.session->database.Counts().SongCount, 2);
    }

    void startMendsARestoreCutShort_data()
    {
        // Rows with restored true crash after the staging folder is already in place. Reopening is
        // then expected to finish the restore; earlier crashes are expected to bring back the old
        // drive.
        QTest::addColumn<SwapStep>("step"); // the crash comes right after it
        QTest::addColumn<bool>("restored");
        QTest::newRow("while extracting") << SwapStep::Done << false;
        QTest::newRow("safety folder made") << SwapStep::SafetyMade << false;
        QTest::newRow("data folder aside") << SwapStep::DataSetAside << false;
        QTest::newRow("text folder aside") << SwapStep::TextSetAside << false;
        QTest::newRow("staging in place") << SwapStep::StagingInPlace << true;
        QTest::newRow("new text folder made") << SwapStep::TextMade << true;
    }

    void startMendsARestoreCutShort()
    {
        QFETCH(SwapStep, step);
        QFETCH(bool, restored);
        Current current;
        TestFiles::Write(current.archive, ZipOf(ArchivedDatabase()).Bytes());
        const QMap<QString, QByteArray> before = current.Snapshot();

        // The program dies: nothing after the step runs, the session is never closed.
        current.session->database.CloseAllDataFiles();
        Restore restore(current.session->folders, Progress::None());
        // Simulates a crash during extraction: the staging folder exists and holds one partly
        // written file.
        if (step == SwapStep::Done) {
            QVERIFY(restore.swap.PrepareStaging(nullptr));
            TestFiles::Write(restore.swap.StagingFolder() + u"/KVL-CHT.RVX"_s, "à moi");
        } else {
            // proceed returns false at the chosen step, so the swap stops right after it and Run
            // reports Failed.
            restore.swap.proceed = [step](SwapStep at) { return at != step; };
            QCOMPARE(restore.Run(current.archive).status, RestoreResult::Status::Failed);
        }
        // Dropping the old session and reopening the drive is the "start" that has to find and
        // mend the interrupted restore.
        current.session.reset();

        current.session = current.drive.Open();
        QCOMPARE(Leftovers(current.drive), QStringList());
        // When the crash came after staging was put in place, reopening completes the restore to
        // the archive's one song. Otherwise the drive equals the snapshot taken before, staging
        // junk included in the check.
        if (restored) {
            QCOMPARE(current.session->database.Counts().SongCount, 1);
            QCOMPARE(current.session->database.SupplierName(), u"Fournisseur archivé"_s);
            QCOMPARE(QDir(current.drive.TextFolder()).entryList(QDir::Files), QStringList());
            QCOMPARE(current.session->database.ReadTitleLine(1).trimmed(), u"Restauré"_s);
        } else {
            QCOMPARE(current.Snapshot(), before);
        }
    }
};

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
