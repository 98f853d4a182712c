// cantrelo-cli commands on lyrics, administrators, indexes and packing: exact output lines.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestLyricsCli : public QObject
{
    Q_OBJECT

private slots:
    void commands()
    {
        FixtureDrive drive;
        AdminRecord alpha;
        alpha.AdminCode = u"ALPHA"_s;
        alpha.AdminName = u"Alpha"_s;
        alpha.Address1 = u"Rue A"_s;
        drive.AddAdministrator(alpha);
        ChantRecord song = FixtureDrive::Song(u"Amen"_s);
        song.CopyrightAdmin = 1;
        song.CopyrightYear = 1990;
        drive.AddSong(song);
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s),
            { u"$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT"_s, u"Première"_s, u""_s, u"Seconde"_s,
                u"© 2000 Autre"_s });

        const CliRun lyrics = CliRunner::Run(drive.Drive(), { u"lyrics"_s, u"1"_s });
        QCOMPARE(lyrics.code, 0);
        QCOMPARE(lyrics.out, u"Première\n\nSeconde\n--\n© 2000 Autre\nRue A\n\n"_s);
        const CliRun outside = CliRunner::Run(drive.Drive(), { u"lyrics"_s, u"2"_s });
        QCOMPARE(outside.code, 1);
        QCOMPARE(outside.err, u"Un N° de Chant doit être compris entre 1 et 1\n"_s);

        QCOMPARE(CliRunner::Run(drive.Drive(), { u"admin"_s, u"1"_s }).out, u"Alpha\nRue A\n"_s);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"admin"_s, u"7"_s }).out, u"\n\n"_s);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"find-admin"_s, u"ALPHA"_s }).out, u"1\n"_s);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"find-admin"_s, u"BETA"_s }).out, u"0\n"_s);

        const CliRun pack = CliRunner::Run(drive.Drive(), { u"pack"_s });
        QCOMPARE(pack.code, 0);
        QCOMPARE(pack.out + pack.err, QString());
        QVERIFY(QDir(drive.TextFolder()).isEmpty(QDir::Files));
        QVERIFY(QFile(drive.DataFile(u"KVL-1CPR"_s)).size() > 0);

        QFile codes(drive.DataFile(u"KVG-CADM"_s));
        codes.open(QIODevice::WriteOnly);
        codes.write("XXXXXXXX");
        codes.close();
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"rebuild-indexes"_s }).code, 0);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"find-admin"_s, u"ALPHA"_s }).out, u"1\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestLyricsCli)
#include "tst_cli_lyrics.moc"
