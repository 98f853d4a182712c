// cantrelo-cli concordance and search-text: exact output lines, in the grid's order.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTextSearchCli : public QObject
{
    Q_OBJECT

private slots:
    void searchBeforeAndAfterTheRebuild()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Zèbre"_s, u"Zoé"_s));
        drive.AddSong(FixtureDrive::Song(u"Aube"_s, u"Anne"_s));
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s),
            { u"$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT"_s, u"  La paix du cœur  "_s,
                u"$$\\Oreun\\Kvl-Txt.RVX\\PRG2.TXT"_s, u"Paix sur la terre"_s });
        const QString concordance = drive.TextFolder() + u"/KVL_CCDC.RVX"_s;

        const CliRun before = CliRunner::Run(drive.Drive(), { u"search-text"_s, u"paix"_s });
        QCOMPARE(before.code, 0);
        QCOMPARE(before.out + before.err, QString());
        QVERIFY(!QFile::exists(concordance));

        const CliRun rebuilt = CliRunner::Run(drive.Drive(), { u"concordance"_s });
        QCOMPARE(rebuilt.code, 0);
        QCOMPARE(rebuilt.out + rebuilt.err, QString());

        // Typed as in the box: joined by one blank and upper-cased.
        const CliRun found
            = CliRunner::Run(drive.Drive(), { u"search-text"_s, u"paix"_s, u"cœur"_s });
        QCOMPARE(found.out, u"1\tZèbre\tZoé\tLa paix du cœur\n"_s);
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"search-text"_s, u"PAIX"_s }).out,
            u"2\tAube\tAnne\tPaix sur la terre\n1\tZèbre\tZoé\tLa paix du cœur\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestTextSearchCli)
#include "tst_cli_textsearch.moc"
