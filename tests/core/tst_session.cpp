// One start-up for every caller: folder codes that would name a folder elsewhere, the list
// settings of a folder that is left, and the folder cache kept right across the program's own
// changes.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "session/Session.h"
#include "util/FolderCache.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every entry below folder, as relative paths, sorted.
QStringList Tree(const QString &folder)
{
    QStringList entries;
    QDir dir(folder);
    // Hidden entries are listed too, so a hidden leftover file also changes the tree.
    for (const QFileInfo &info :
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        entries.append(info.fileName());
        if (info.isDir()) {
            // Entries below a subfolder carry its name as a prefix, giving paths such as
            // Oreun/CntrlRvx.99.
            for (const QString &below : Tree(info.filePath()))
                entries.append(info.fileName() + u'/' + below);
        }
    }
    // Sorted so that two trees compare equal whatever order the listing used.
    entries.sort();
    return entries;
}

// A second database "ABC" beside the fixture's RVX.
void AddDatabaseAbc(const FixtureDrive &drive)
{
    // Laid out as Korvelin.<code> holding a 256-byte KVG-GEST.<code> file, the same layout as the
    // "R.X" folder in the session test.
    QDir().mkpath(drive.Drive() + u"/Oreun/Korvelin.ABC"_s);
    TestFiles::Write(drive.Drive() + u"/Oreun/Korvelin.ABC/KVG-GEST.ABC"_s, QByteArray(256, ' '));
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void codesThatWouldLeaveTheRootFolderNameNothing_data()
    {
        QTest::addColumn<QByteArray>("code"); // line 4 of the settings file
        QTest::newRow("slash") << QByteArray("A/B");
        QTest::newRow("climbs out") << QByteArray("/../../..");
        QTest::newRow("backslash") << QByteArray("..\\RVX");
        QTest::newRow("two dots") << QByteArray("..");
        // A folder Korvelin.R.X with KVG-GEST.R.X is made below, so a code with a dot must be
        // refused even though its folder exists.
        QTest::newRow("one dot, a database there") << QByteArray("R.X");
        QTest::newRow("drive colon") << QByteArray("C:");
        // The length 3 keeps the NUL byte inside the array.
        QTest::newRow("NUL") << QByteArray("R\0X", 3);
    }

    void codesThatWouldLeaveTheRootFolderNameNothing()
    {
        QFETCH(QByteArray, code);
        FixtureDrive drive;
        // The folders the codes would reach if they were taken as paths, one with a database.
        const QString root = drive.Drive() + u"/Oreun/"_s;
        for (const QString &folder : { u"Korvelin./B"_s, u"Korvelin..."_s, u"Korvelin.C:"_s })
            QDir().mkpath(root + folder);
        // Taken as a path, "A/B" would reach Korvelin.A/B and then KVG-GEST.A/B, which are made
        // here.
        QDir().mkpath(root + u"Korvelin.A/B/KVG-GEST.A"_s);
        TestFiles::Write(root + u"Korvelin.A/B/KVG-GEST.A/B"_s, QByteArray(256, ' '));
        QDir().mkpath(root + u"Korvelin.R.X"_s);
        TestFiles::Write(root + u"Korvelin.R.X/KVG-GEST.R.X"_s, QByteArray(256, ' '));
        // The code under test is the fourth line of the settings file, after options, font and a
        // blank line.
        TestFiles::Write(drive.Drive() + u"/Oreun/CntrlRvx.99"_s,
            "ONNNNOOO202500002400OOAO1O00\r\nArial\r\n\r\n" + code + "\r\n");
        QDir().mkpath(drive.Drive() + u"/Mes chants"_s);
        // Photographed after every folder is made: Start must neither create nor remove anything,
        // even with createDataFolder set.
        const QStringList before = Tree(drive.Drive());
        const QString text = QString::fromLatin1(code);

        Session session(drive.Drive());
        Session::StartOptions options;
        options.documentsFolder = drive.Drive();
        options.createDataFolder = true;
        const Session::StartResult result = session.Start(options);
        QCOMPARE(result.status, Session::StartStatus::Failed);
        // The message quotes the code as given, NUL byte included in the last row.
        QCOMPARE(result.message, u"Dossier "_s + text + u" inexistant."_s);
        QVERIFY(!session.FolderCodeExists(text));
        QVERIFY(!session.OpenFolder().Ok());
        QCOMPARE(Tree(drive.Drive()), before);

        // The folder-code question then leads to a real database.
        options.chooseFolder = [](Session &s) {
            s.SetFolderCode(u"RVX"_s);
            return true;
        };
        // The same session can start again after a failed Start.
        QVERIFY(session.Start(options).Opened());
        QCOMPARE(session.folders.FolderCode(), u"RVX"_s);
    }

    void startingWithoutAnyFolderCodeDialog()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Amen"_s));
        Session session(drive.Drive());
        Session::StartOptions options;
        options.documentsFolder = drive.Drive();
        options.code = u"XYZ"_s;
        // Without chooseFolder, an unknown code fails with the message instead of asking.
        QCOMPARE(session.Start(options).message, u"Dossier XYZ inexistant."_s);
        int asked = 0;
        // The first answer is true (1 < 2) with the code left as XYZ, so Start asks again; the
        // second is false (2 < 2 fails), and Start reports Quit.
        options.chooseFolder = [&asked](Session &) { return ++asked < 2; };
        QCOMPARE(session.Start(options).status, Session::StartStatus::Quit);
        QCOMPARE(asked, 2);
        options.code.clear();
        // With no code Start opens the fixture's database, which holds the one song added above.
        QVERIFY(session.Start(options).Opened());
        QCOMPARE(session.database.Counts().SongCount, qint16(1));
        QCOMPARE(
            QDir::current().canonicalPath(), QDir(drive.Drive() + u"/Oreun"_s).canonicalPath());
    }

    void leavingAFolderWritesItsListSettings_data()
    {
        QTest::addColumn<QString>("chosen"); // empty: the question is cancelled
        QTest::newRow("another folder") << u"ABC"_s;
        QTest::newRow("cancelled") << QString();
    }

    void leavingAFolderWritesItsListSettings()
    {
        QFETCH(QString, chosen);
        FixtureDrive drive;
        AddDatabaseAbc(drive);
        auto session = drive.Open();
        // A contract number is set before leaving, to see where it is written.
        session->listSettings.ContractNumber = u"12345678901234567890"_s;
        QVERIFY(session
                    ->ChangeFolder([&chosen](Session &s) {
                        if (!chosen.isEmpty())
                            s.SetFolderCode(chosen);
                        return true;
                    })
                    .Opened());
        // The fixture folder's KVL-PLP gets the contract number as its first line, whether another
        // folder is chosen or the question is cancelled.
        QCOMPARE(
            TextFile::ReadLines(drive.DataFile(u"KVL-PLP"_s))->value(0), u"12345678901234567890"_s);
        // After moving to ABC the list settings are the new folder's, with an empty contract
        // number; when cancelled the old ones remain.
        QCOMPARE(session->listSettings.ContractNumber,
            chosen.isEmpty() ? u"12345678901234567890"_s : QString());
        QCOMPARE(session->Caption(),
            chosen.isEmpty() ? u"Cantrelo 2007 [Fournisseur d'essai]"_s : u"Cantrelo 2007 []"_s);
    }

    void quittingWhileChoosingLeavesNothingOpen()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Amen"_s));
        auto session = drive.Open();
        session->listSettings.ContractNumber = u"C-42"_s;
        // A chooseFolder that returns false makes ChangeFolder report Quit.
        QCOMPARE(session->ChangeFolder([](Session &) { return false; }).status,
            Session::StartStatus::Quit);
        // No database is left open: song 1 can no longer be read.
        QVERIFY(!session->database.ReadSong(1));
        // The list settings were written before quitting.
        QCOMPARE(TextFile::ReadLines(drive.DataFile(u"KVL-PLP"_s))->value(0), u"C-42"_s);
        QVERIFY(session->SaveSettings());
    }

    void folderCacheFollowsTheProgramsOwnChanges()
    {
        QTemporaryDir dir;
        FolderCache cache;
        TestFiles::Write(dir.path() + u"/prg1.txt"_s, "a");
        // Asked for the upper-case name, Child returns the file under its real lower-case
        // spelling.
        QCOMPARE(cache.Child(dir.path(), u"PRG1.TXT"_s), dir.path() + u"/prg1.txt"_s);
        {
            // Changes reported through this OwnChange update the cache for this folder.
            FolderCache::OwnChange change(cache, dir.path());
            QVERIFY(QFile::remove(dir.path() + u"/prg1.txt"_s));
            change.Removed(u"prg1.txt"_s);
            TestFiles::Write(dir.path() + u"/Prg2.Txt"_s, "b");
            change.Added(u"Prg2.Txt"_s);
        }
        // Once the file is removed, Child returns the name spelled as asked.
        QCOMPARE(cache.Child(dir.path(), u"PRG1.TXT"_s), dir.path() + u"/PRG1.TXT"_s);
        QCOMPARE(cache.Child(dir.path(), u"PRG2.TXT"_s), dir.path() + u"/Prg2.Txt"_s);
        // A folder the program makes under a mixed-case name is found by any spelling.
        const QString made = cache.MakeChildFolder(dir.path(), u"Kvl-Txt.ABC"_s);
        QCOMPARE(cache.Child(dir.path(), u"KVL-TXT.ABC"_s), made);
        // Asking again under another case returns the same folder, not a second one.
        QCOMPARE(cache.MakeChildFolder(dir.path(), u"KVL-TXT.abc"_s), made);
        // Someone else's change is seen too.
        QVERIFY(QFile::rename(dir.path() + u"/Prg2.Txt"_s, dir.path() + u"/pRG3.txt"_s));
        QCOMPARE(cache.Child(dir.path(), u"PRG3.TXT"_s), dir.path() + u"/pRG3.txt"_s);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
