// cantrelo-cli as scripts use it: exact output lines, messages on stderr, exit codes.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void openPrintsCountsAndCaption()
    {
        FixtureDrive drive;
        drive.SetSupplier(u"Éditions d'essai"_s);
        drive.AddSong(FixtureDrive::Song(u"Amen"_s, u"Bach"_s));
        drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
        drive.AddLink(1, 1, 12);
        const CliRun run = CliRunner::Run(drive.Drive(), { u"open"_s });
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out,
            u"SongCount=1\nAdministratorCount=0\nSongbookCount=1\nThemeCount=0\n"
            "SavedListCount=0\nLinkCount=1\nCaption=Cantrelo 2007 [Éditions d'essai]\n"_s);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"titlerow"_s, u"1"_s }).out,
            u"Amen       (Bach)\t1\n"_s);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"references"_s, u"1"_s }).out,
            u"Chants d'Ici N°12\n"_s);
        const CliRun found = CliRunner::Run(drive.Drive(), { u"lookup"_s, u"CHR 12"_s });
        QCOMPARE(found.code, 0);
        QCOMPARE(found.out, u"1\n"_s);
        const CliRun missing = CliRunner::Run(drive.Drive(), { u"lookup"_s, u"2"_s });
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.err, u"Un N° de Chant doit être compris entre 1 et 1\n"_s);
    }

    void indexThatCannotBeWrittenIsNamed()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Amen"_s, u"Bach"_s));
        QDir().mkpath(drive.DataFile(u"KVL-OCLE"_s)); // a folder where the key order belongs
        const QString message = u"Impossible d'écrire dans le fichier "_s
            + QDir::toNativeSeparators(drive.DataFile(u"KVL-OCLE"_s)) + u".\n"_s;
        const CliRun open = CliRunner::Run(drive.Drive(), { u"open"_s });
        QCOMPARE(open.code, 0);
        QVERIFY(open.out.startsWith(u"SongCount=1\n"_s));
        QCOMPARE(open.err, message);
        const CliRun rebuild = CliRunner::Run(drive.Drive(), { u"rebuild-indexes"_s });
        QCOMPARE(rebuild.code, 1);
        QVERIFY2(rebuild.err.endsWith(message), qPrintable(rebuild.err));
    }

    void unknownFolderCode()
    {
        QTemporaryDir drive;
        const CliRun run = CliRunner::Run(drive.path(), { u"--code"_s, u"ABC"_s, u"open"_s });
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, u"Dossier ABC inexistant.\n"_s);
    }

    void codesThatWouldLeaveTheRootFolder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("slash") << u"A/B"_s;
        QTest::newRow("climbs out") << u"/../.."_s;
        QTest::newRow("backslash") << u"..\\RVX"_s;
        QTest::newRow("two dots") << u".."_s;
        QTest::newRow("drive colon") << u"C:"_s;
    }

    void codesThatWouldLeaveTheRootFolder()
    {
        QFETCH(QString, code);
        FixtureDrive drive;
        QDir().mkpath(drive.Drive() + u"/Oreun/Korvelin./B"_s);
        for (const QString &command : { u"open"_s, u"make-demo"_s }) {
            const CliRun run = CliRunner::Run(drive.Drive(), { u"--code"_s, code, command });
            QCOMPARE(run.code, 2);
            QCOMPARE(run.err, u"Dossier "_s + code + u" inexistant.\n"_s);
        }
        QStringList root
            = QDir(drive.Drive() + u"/Oreun"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        root.sort();
        QCOMPARE(root,
            QStringList({ u"CntrlRvx.99"_s, u"Korvelin."_s, u"Korvelin.RVX"_s, u"Kvl-Txt.RVX"_s }));
    }

    void demoNeverMixesWithARealDatabase()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Ma louange"_s));
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Mon texte"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG2.TXT"_s, { u"Un texte orphelin"_s });
        const QByteArray songs = TestFiles::Bytes(drive.DataFile(u"KVL-CHT"_s));

        const CliRun refused = CliRunner::Run(drive.Drive(), { u"make-demo"_s });
        QCOMPARE(refused.code, 1);
        QCOMPARE(refused.err, u"La base RVX contient déjà des chants.\n"_s);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-CHT"_s)), songs);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"lyrics"_s, u"1"_s }).out.section(u'\n', 0, 0),
            u"Mon texte"_s);

        const CliRun forced = CliRunner::Run(drive.Drive(), { u"make-demo"_s, u"--force"_s });
        QCOMPARE(forced.code, 0);
        QVERIFY(forced.out.startsWith(u"SongCount="_s));
        QVERIFY(!QFile::exists(drive.TextFolder() + u"/PRG2.TXT"_s));
        const QStringList lyrics
            = CliRunner::Run(drive.Drive(), { u"lyrics"_s, u"2"_s }).out.split(u'\n');
        QVERIFY(!lyrics.contains(u"Un texte orphelin"_s));
        QVERIFY(lyrics.value(0).size() > 0);
        QVERIFY(CliRunner::Run(drive.Drive(), { u"show"_s, u"1"_s }).out.contains(u"Titre1="_s));
        QVERIFY(
            !CliRunner::Run(drive.Drive(), { u"show"_s, u"1"_s }).out.contains(u"Ma louange"_s));
    }

    void helpListsTheCommandsAndAnUnknownOneFails()
    {
        QTemporaryDir drive;
        const CliRun help = CliRunner::Run(drive.path(), { u"--help"_s });
        QCOMPARE(help.code, 0);
        const QStringList lines = help.out.split(u'\n');
        for (const QString &usage : { u"  open"_s, u"  lyrics N"_s, u"  match TEXT EXTRACT"_s,
                 u"  list-add ENTRY..."_s, u"  make-demo [--songs N] [--force]"_s })
            QVERIFY2(lines.contains(usage), qPrintable(usage));
        // Neither asks for a database: nothing is made on the drive.
        const CliRun unknown = CliRunner::Run(drive.path(), { u"ouvrir"_s, u"1"_s });
        QCOMPARE(unknown.code, 1);
        QCOMPARE(unknown.out, QString());
        QVERIFY2(unknown.err.startsWith(u"Commande inconnue : ouvrir"_s), qPrintable(unknown.err));
        QVERIFY(!QDir(drive.path() + u"/Oreun"_s).exists());
    }

    void recordsBeyondTheFormatAreToldOnTheErrorStream()
    {
        FixtureDrive drive;
        drive.AddSongbook(u"Premier"_s, u"P1"_s);
        drive.AppendRaw(u"KVL-REC"_s, QByteArray(250 * RecueilRecord::kLength, ' '));
        const CliRun run = CliRunner::Run(drive.Drive(), { u"open"_s });
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(u"SongbookCount=251\n"_s), qPrintable(run.out));
        QVERIFY2(run.err.contains(u"Le fichier KVL-REC.RVX contient 251 recueils : seuls les 200 "
                                  u"premiers ont une abréviation."_s),
            qPrintable(run.err));
    }

    void codeOptionIsNotSaved()
    {
        FixtureDrive drive(u"XYZ"_s);
        QCOMPARE(
            CliRunner::Run(drive.Drive(), { u"--code"_s, u"XYZ"_s, u"save-settings"_s }).code, 0);
        QFile settings(drive.Drive() + u"/Oreun/CntrlRvx.99"_s);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll().split('\n').value(3), QByteArray("RVX\r"));
    }

    void matchAndDemo()
    {
        QTemporaryDir drive;
        QCOMPARE(
            CliRunner::Run(drive.path(), { u"match"_s, u"JÉSUS, MON ROI"_s, u"jesus roi"_s }).out,
            u"1\n"_s);
        QCOMPARE(
            CliRunner::Run(drive.path(), { u"match"_s, u"JÉSUS, MON ROI"_s, u"roi jesus"_s }).out,
            u"0\n"_s);
        QCOMPARE(CliRunner::Run(drive.path(), { u"make-demo"_s, u"--songs"_s, u"10"_s }).code, 0);
        const QStringList open = CliRunner::Run(drive.path(), { u"open"_s }).out.split(u'\n');
        const int songs = open.value(0).section(u'=', 1).toInt();
        QVERIFY2(songs >= 40 && songs <= 50, qPrintable(open.join(u'|')));
        QCOMPARE(open.value(2), u"SongbookCount=3"_s);
        QVERIFY(open.value(6).startsWith(u"Caption=Cantrelo 2007 [Projet Cantrelo"_s));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
