// The theme commands of cantrelo-cli: exact rows, messages on stderr, files unchanged on error.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Four songs, two themes; song 2 and 4 in theme 1.
void Fill(FixtureDrive &drive)
{
    drive.AddSong(FixtureDrive::Song(u"Zachée"_s, u"Luc"_s, u"Do"_s));
    drive.AddSong(FixtureDrive::Song(u"Noël nouvelet"_s, {}, u"Ré m"_s));
    drive.AddSong(FixtureDrive::Song(u"Amen"_s, u"Bach"_s));
    drive.AddSong(FixtureDrive::Song(u"Ô nuit de paix"_s, u"Gruber"_s, u"Sib"_s));
    drive.AppendRaw(u"KVL-THM"_s, QByteArray("No\xEBl").leftJustified(30));
    drive.AppendRaw(u"KVL-THM"_s, QByteArray("Louange").leftJustified(30));
    TestFiles::Write(drive.DataFolder() + u"/LTM1.RVX"_s, "NONO");
}

QByteArray DataBytes(const FixtureDrive &drive)
{
    QByteArray all;
    const QDir folder(drive.DataFolder());
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        all += name.toUtf8() + ':' + TestFiles::Bytes(folder.filePath(name));
    return all;
}

} // namespace

class TestCliThemes : public QObject
{
    Q_OBJECT

private slots:
    void themesAndTheirSongs()
    {
        FixtureDrive drive;
        Fill(drive);
        const auto run
            = [&](const QStringList &args) { return CliRunner::Run(drive.Drive(), args); };
        QCOMPARE(run({ u"theme-add"_s, u"Pâques et Résurrection du Seigneur"_s }).out, u"3\n"_s);
        QCOMPARE(run({ u"theme-rename"_s, u"2"_s, u"louange "_s }).code, 0);
        QCOMPARE(run({ u"themes"_s }).out,
            u"1\tNoël\n2\tlouange\n3\tPâques et Résurrection du Seig\n"_s);

        QCOMPARE(run({ u"theme-songs"_s, u"1"_s }).out,
            u"Ré m\tNoël nouvelet\t2\nSib\tÔ nuit de paix (Gruber)\t4\n"_s);
        QCOMPARE(run({ u"song-themes"_s, u"4"_s }).out,
            u"1\tNoël\tX\n2\tlouange\t\n3\tPâques et Résurrection du Seig\t\n"_s);
        QCOMPARE(run({ u"theme-search"_s, u"1"_s, u"a"_s }).out,
            u"Zachée     (Luc)\t1\nAmen       (Bach)\t3\n"_s);

        const QString pdf = drive.Drive() + u"/noel.pdf"_s;
        const CliRun print
            = run({ u"theme-print"_s, u"1"_s, u"--pdf"_s, pdf, u"4"_s, u"3"_s, u"2"_s });
        QCOMPARE(print.code, 0);
        QCOMPARE(print.out,
            u"Chants du thème « Noël »\n20\tB\tNoël\n20\tB\t\n"
            "12\tB\tNoël nouvelet *** 2 ··· Ré m\n10\t-\t\n10\t-\t\n"
            "12\tB\tÔ nuit de paix (Gruber) *** 4 ··· Sib\n10\t-\t\n10\t-\t\n"_s);
        QVERIFY(TestFiles::Bytes(pdf).startsWith("%PDF"));
        const CliRun none = run({ u"theme-print"_s, u"1"_s, u"3"_s });
        QCOMPARE(none.err, u"Vous n'avez sélectionné aucun chant !\n"_s);
        QCOMPARE(none.code, 1);

        const QString list = drive.DataFile(u"KVL-REUN"_s);
        QCOMPARE(run({ u"theme-to-list"_s, u"1"_s, u"3"_s }).code, 0);
        QVERIFY(!QFileInfo::exists(list));
        QCOMPARE(run({ u"theme-to-list"_s, u"1"_s, u"4"_s, u"3"_s, u"2"_s }).code, 0);
        QCOMPARE(TestFiles::Bytes(list),
            QByteArray("R\xE9 m\tNo\xEBl nouvelet\t2\r\nSib\t\xD4 nuit de paix (Gruber)\t4\r\n"));

        QCOMPARE(run({ u"theme-mark"_s, u"1"_s, u"1"_s, u"on"_s }).code, 0);
        QCOMPARE(run({ u"theme-mark"_s, u"4"_s, u"1"_s, u"off"_s }).code, 0);
        QCOMPARE(TestFiles::Bytes(drive.DataFolder() + u"/LTM1.RVX"_s), QByteArray("OONN"));
        QCOMPARE(run({ u"theme-clear"_s, u"1"_s }).code, 0);
        QCOMPARE(TestFiles::Bytes(drive.DataFolder() + u"/LTM1.RVX"_s), QByteArray("NNNN"));
        QCOMPARE(run({ u"theme-songs"_s, u"1"_s }).out, QString());
    }

    void errorsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        QTest::newRow("theme 0") << QStringList { u"theme-songs"_s, u"0"_s }
                                 << u"Thème 0 inexistant."_s;
        QTest::newRow("theme 3") << QStringList { u"theme-clear"_s, u"3"_s }
                                 << u"Thème 3 inexistant."_s;
        QTest::newRow("not a number")
            << QStringList { u"theme-rename"_s, u"deux"_s, u"X"_s } << u"Thème deux inexistant."_s;
        QTest::newRow("empty name")
            << QStringList { u"theme-add"_s, u"   "_s } << u"Le libellé du thème est vide."_s;
        QTest::newRow("empty new name") << QStringList { u"theme-rename"_s, u"1"_s, u""_s }
                                        << u"Le libellé du thème est vide."_s;
        QTest::newRow("song") << QStringList { u"theme-mark"_s, u"9"_s, u"1"_s, u"on"_s }
                              << u"Un N° de Chant doit être compris entre 1 et 4"_s;
        QTest::newRow("reference") << QStringList { u"song-themes"_s, u"XYZ 1"_s }
                                   << u"Saisie incorrecte / Référence inexistante"_s;
    }

    void errorsChangeNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        FixtureDrive drive;
        Fill(drive);
        CliRunner::Run(drive.Drive(), { u"open"_s });
        const QByteArray before = DataBytes(drive);
        const CliRun run = CliRunner::Run(drive.Drive(), args);
        QCOMPARE(run.err, err + u'\n');
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(DataBytes(drive), before);
    }

    void aMarksFolderRefusesTheMark()
    {
        FixtureDrive drive;
        Fill(drive);
        const QString folder = drive.DataFolder() + u"/LTM2.RVX"_s;
        QDir().mkpath(folder);
        const CliRun run
            = CliRunner::Run(drive.Drive(), { u"theme-mark"_s, u"1"_s, u"2"_s, u"on"_s });
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err,
            u"Impossible d'écrire le fichier "_s + QDir::toNativeSeparators(folder) + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestCliThemes)
#include "tst_cli_themes.moc"
