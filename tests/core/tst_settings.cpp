// The settings file and the list settings file: defaults, short, long and odd files, and the
// start-up steps that need no window.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstStartOnACleanDrive()
    {
        QTemporaryDir drive;
        Session session(drive.path());
        session.PrepareFolders(drive.path());
        session.LoadSettings();
        QVERIFY(QDir(drive.path() + u"/Oreun/KORVELIN.RVX"_s).exists());
        QVERIFY(QDir(drive.path() + u"/Oreun/KVL-TXT.RVX"_s).exists());
        QVERIFY(QDir(drive.path() + u"/Mes chants"_s).exists());
        QCOMPARE(QFile(drive.path() + u"/Oreun/CntrlRvx.99"_s).size(), 0);
        QCOMPARE(
            session.settings.OptionString, u"ONNNNOOO202500002400OOAO1O00"_s.leftJustified(40));
        QVERIFY(session.CanEnterDataFolder());
        session.OpenFolder();
        QCOMPARE(session.database.Counts().SongCount, qint16(0));
        QCOMPARE(session.Caption(), u"Cantrelo 2007 []"_s);
    }

    void settingsLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray defaultsTail = "RVX\r\nArial\r\nOOOOOOO             \r\n0\r\nZZZ\r\n";
        QTest::newRow("three lines keep the default code")
            << QByteArray("ONNNNOOO202500002400OOAO1O00\r\nArial\r\nAdr\r\n") << u"RVX"_s
            << QByteArray("ONNNNOOO202500002400OOAO1O00            \r\nArial\r\nAdr\r\n")
                + defaultsTail;
        QTest::newRow("45-character options saved whole")
            << QByteArray(45, 'N') + "\r\nTimes\r\n\r\nABC\n"
            << u"ABC"_s
            << QByteArray(45, 'N')
                + "\r\nTimes\r\n\r\nABC\r\nArial\r\nOOOOOOO             \r\n0\r\nZZZ\r\n";
        QTest::newRow("binary junk is text like any other")
            << QByteArray("\x00\xFF\x01\r\n", 5) << u"RVX"_s
            << QByteArray("\x00\xFF\x01", 3) + QByteArray(37, ' ') + "\r\nArial\r\n"
                + "Projet Cantrelo - 1 place du Temple - 00000 Exempleville\r\n" + defaultsTail;
    }

    void settingsLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, code);
        QFETCH(QByteArray, saved);
        QTemporaryDir drive;
        QDir(drive.path()).mkpath(u"Oreun"_s);
        const QString path = drive.path() + u"/Oreun/CntrlRvx.99"_s;
        TestFiles::Write(path, file);
        Session session(drive.path());
        session.LoadSettings();
        QCOMPARE(session.folders.FolderCode(), code);
        QDir().mkpath(session.folders.DataFolder());
        QVERIFY(session.SaveSettings());
        QCOMPARE(TestFiles::Bytes(path), saved);
    }

    void listSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("savedListNumber");
        QTest::addColumn<QString>("title");
        QTest::newRow("number with letters")
            << QByteArray("123\r\nMa liste\r\n\r\n12abc\r\n") << 12 << u"Ma liste"_s;
        QTest::newRow("letters only") << QByteArray("\r\nT\r\n\r\nabc\r\n") << 0 << u"T"_s;
        QTest::newRow("rounded") << QByteArray("\r\nT\r\n\r\n2.5\r\n") << 2 << u"T"_s;
        QTest::newRow("empty file") << QByteArray() << 0 << u"NOUVELLE LISTE PERSONNALISEE"_s;
    }

    void listSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, savedListNumber);
        QFETCH(QString, title);
        FixtureDrive drive;
        TestFiles::Write(drive.DataFile(u"KVL-PLP"_s), file);
        auto session = drive.Open();
        QCOMPARE(session->listSettings.SavedListNumber, savedListNumber);
        QCOMPARE(session->listSettings.ListTitle, title);
    }

    void unknownCodeCannotBeEntered()
    {
        FixtureDrive drive;
        Session session(drive.Drive());
        session.SetFolderCode(u"ZZZ"_s);
        QVERIFY(!session.CanEnterDataFolder());
        QVERIFY(!session.FolderCodeExists(u"ZZZ"_s));
        QVERIFY(session.FolderCodeExists(u"rvx"_s));
    }

    void optionPositions()
    {
        Settings settings;
        QCOMPARE(settings.OptionNumber(9), 20);
        QVERIFY(settings.Option(7));
        QVERIFY(!settings.Option(27)); // the digit zero is not set
        settings.SetOptionNumber(17, 8);
        QCOMPARE(settings.OptionString.mid(16, 2), u"08"_s);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
