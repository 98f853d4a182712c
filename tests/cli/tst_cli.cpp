// cantrelo-cli as scripts use it: exact output lines, messages on stderr, exit codes.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QDir>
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
