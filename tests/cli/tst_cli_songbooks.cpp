// "cantrelo-cli" songbook commands: the lists, adding and editing songbooks, numbers set and
// removed, and a song printed under its reference in a songbook; errors leave files unchanged.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString PdfText(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, { pdf, u"-"_s });
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestCliSongbooks : public QObject
{
    Q_OBJECT

    // Songs: 1 "Zèbre", 2 "Amen", 3 "Alléluia", 4 "amen" (lower case). CHR (1) holds 2, 1 and
    // 3 (as 0); OLD (2, not in use, lower-case publisher kept) holds 4 and, damaged, song 9.
    static void Build(FixtureDrive &drive)
    {
        drive.AddSong(FixtureDrive::Song(u"Zèbre"_s, u"Bach"_s));
        drive.AddSong(FixtureDrive::Song(u"Amen"_s));
        drive.AddSong(FixtureDrive::Song(u"Alléluia"_s));
        drive.AddSong(FixtureDrive::Song(u"amen"_s));
        drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s, true, u"Éditions"_s);
        drive.AddSongbook(u"Ancien"_s, u"OLD"_s, false, u"chorale"_s);
        drive.AddLink(1, 2, 12);
        drive.AddLink(1, 1, 7);
        drive.AddLink(1, 3, 0);
        drive.AddLink(2, 4, 1);
        drive.AddLink(2, 9, 2);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Rayures"_s });
    }

    static CliRun Run(const FixtureDrive &drive, const QStringList &args)
    {
        return CliRunner::Run(drive.Drive(), args);
    }

private slots:
    void listsAndRows()
    {
        FixtureDrive drive;
        Build(drive);
        QCOMPARE(Run(drive, { u"songbooks"_s }).out,
            u"1\tCHR\tChants d'Ici\tÉditions\tO\n2\tOLD\tAncien\tchorale\tN\n"_s);
        QCOMPARE(Run(drive, { u"songbooks"_s, u"--in-use"_s }).out,
            u"1\tCHR\tChants d'Ici\tÉditions\tO\n"_s);
        QCOMPARE(Run(drive, { u"songbook-songs"_s, u"1"_s }).out,
            u"\tAlléluia\t3\n12\tAmen\t2\n7\tZèbre      (Bach)\t1\n"_s);
        QCOMPARE(Run(drive, { u"songbook-songs"_s, u"2"_s }).out, u"1\tamen\t4\n"_s);
    }

    void addAndEdit()
    {
        FixtureDrive drive;
        Build(drive);
        const CliRun added
            = Run(drive, { u"songbook-add"_s, u"Nouveaux chants"_s, u"neuf"_s, u"moi"_s, u"N"_s });
        QCOMPARE(added.code, 0);
        QCOMPARE(added.out, u"3\n"_s);
        QCOMPARE(
            Run(drive, { u"songbook-edit"_s, u"1"_s, u"Chants d'Ici"_s, u"ICI"_s, u""_s, u"N"_s })
                .code,
            0);
        QCOMPARE(Run(drive, { u"songbooks"_s }).out,
            u"1\tICI\tChants d'Ici\t\tN\n2\tOLD\tAncien\tchorale\tN\n3\tneuf\tNouveaux chants\tmoi\tN\n"_s);
        QCOMPARE(Run(drive, { u"lookup"_s, u"ICI 12"_s }).out, u"2\n"_s);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        const QString numeric = u"Un nom abrégé de recueil ne doit être ni vide, ni numérique\n"_s;
        QTest::newRow("numeric abbreviation")
            << QStringList { u"songbook-add"_s, u"N"_s, u"1E3"_s, u"P"_s, u"O"_s } << 1 << numeric;
        QTest::newRow("blank abbreviation") << QStringList { u"songbook-edit"_s, u"2"_s, u"N"_s,
            u"  "_s, u"P"_s, u"O"_s } << 1 << numeric;
        QTest::newRow("songbook 0")
            << QStringList { u"songbook-songs"_s, u"0"_s } << 1 << u"Recueil 0 inexistant.\n"_s;
        QTest::newRow("songbook 3") << QStringList { u"songbook-edit"_s, u"3"_s, u"N"_s, u"A"_s,
            u"P"_s, u"O"_s } << 1 << u"Recueil 3 inexistant.\n"_s;
        QTest::newRow("songbook text") << QStringList { u"set-number"_s, u"1"_s, u"CHR"_s, u"5"_s }
                                       << 1 << u"Recueil CHR inexistant.\n"_s;
        QTest::newRow("song out of range") << QStringList { u"set-number"_s, u"5"_s, u"1"_s,
            u"5"_s } << 1 << u"Un N° de Chant doit être compris entre 1 et 4\n"_s;
        QTest::newRow("taken") << QStringList { u"set-number"_s, u"CHR 7"_s, u"1"_s, u"12"_s } << 1
                               << u"Un autre chant du recueil porte déjà le numéro 12\n"_s;
        QTest::newRow("40000") << QStringList { u"set-number"_s, u"4"_s, u"1"_s, u"40000"_s } << 1
                               << u"Saisie incorrecte\n"_s;
        QTest::newRow("not in songbook") << QStringList { u"remove-number"_s, u"4"_s, u"1"_s } << 1
                                         << u"Ce chant n'est pas dans ce recueil.\n"_s;
        QTest::newRow("print, not in songbook") << QStringList { u"songbook-print"_s, u"2"_s,
            u"1"_s, u"x.pdf"_s } << 1 << u"Ce chant n'est pas dans ce recueil.\n"_s;
        QTest::newRow("use neither O nor N") << QStringList { u"songbook-add"_s, u"N"_s, u"A"_s,
            u"P"_s, u"oui"_s } << 64 << u"usage: songbook-add NAME ABBR PUBLISHER O|N\n"_s;
    }
    void errors()
    {
        QFETCH(QStringList, args);
        FixtureDrive drive;
        Build(drive);
        const QByteArray songbooks = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        const QByteArray links = TestFiles::Bytes(drive.DataFile(u"KVL-CREC"_s));
        const CliRun run = Run(drive, args);
        QTEST(run.code, "code");
        QTEST(run.err, "err");
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s)), songbooks);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-CREC"_s)), links);
        QVERIFY(!QFile::exists(drive.Drive() + u"/Oreun/x.pdf"_s));
    }

    void numbersSetAndRemoved()
    {
        FixtureDrive drive;
        Build(drive);
        QCOMPARE(Run(drive, { u"set-number"_s, u"CHR 12"_s, u"2"_s, u"007"_s }).code, 0);
        QCOMPARE(Run(drive, { u"set-number"_s, u"2"_s, u"1"_s, u"12"_s }).code, 0);
        QCOMPARE(Run(drive, { u"remove-number"_s, u"3"_s, u"1"_s }).code, 0);
        QCOMPARE(Run(drive, { u"songbook-songs"_s, u"2"_s }).out, u"7\tAmen\t2\n1\tamen\t4\n"_s);
        QCOMPARE(Run(drive, { u"songbook-songs"_s, u"1"_s }).out,
            u"12\tAmen\t2\n7\tZèbre      (Bach)\t1\n"_s);
        QCOMPARE(Run(drive, { u"open"_s }).out.section(u'\n', 5, 5), u"LinkCount=6"_s);
    }

    void printedUnderItsReference()
    {
        FixtureDrive drive;
        Build(drive);
        const QString pdf = drive.Drive() + u"/zebre.pdf"_s;
        const CliRun run = Run(drive, { u"songbook-print"_s, u"1"_s, u"1"_s, pdf });
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(PdfText(pdf).contains(u"CHR 7"_s));
    }
};

QTEST_GUILESS_MAIN(TestCliSongbooks)
#include "tst_cli_songbooks.moc"
