// "cantrelo-cli search-title / search-author / found-list": the rows of the searches and of the
// found-songs list, one per line, in displayed order.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliSearch : public QObject
{
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("title, words joined and upper-cased") << QStringList { u"search-title"_s,
            u"jésus"_s, u"roi"_s } << u"2\tJésus, mon Roi\tBach\n"_s;
        QTest::newRow("title, sorted on the titles") << QStringList {
            u"search-title"_s, u"o"_s
        } << u"2\tJésus, mon Roi\tBach\n3\tÔ joie / Écoute / Titre original\tLuther\n1\tZion\t\n"_s;
        // Cut to the box's 38 characters: the 39th letter no longer has to match.
        QTest::newRow("title, cut to the box")
            << QStringList { u"search-title"_s, u"ZION"_s + QString(34, u' ') + u"XY"_s }
            << u"1\tZion\t\n"_s;
        QTest::newRow("author 2 alone") << QStringList { u"search-author"_s, u"bach"_s }
                                        << u"3\tÉcoute\tBach\n2\tJésus, mon Roi\tBach\n"_s;
        QTest::newRow("found list, out of range ignored")
            << QStringList { u"found-list"_s, u"3"_s, u"0"_s, u"9"_s, u"1"_s, u"3"_s }
            << u"3\tÉcoute / Ô joie\tLuther\tTitre original\n1\tZion\t\tZion\n"_s;
        QTest::newRow("nothing found") << QStringList { u"search-author"_s, u"absent"_s } << u""_s;
    }

    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Zion"_s));
        drive.AddSong(FixtureDrive::Song(u"Jésus, mon Roi"_s, u"Bach"_s));
        ChantRecord third = FixtureDrive::Song(u"Titre original"_s, u"Luther"_s);
        third.Titre1Trdn = u"Écoute"_s;
        third.Titre2Trdn = u"Ô joie"_s;
        third.Auteur2 = u"Bach"_s;
        drive.AddSong(third);
        const CliRun run = CliRunner::Run(drive.Drive(), args);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, out);
    }
};

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
