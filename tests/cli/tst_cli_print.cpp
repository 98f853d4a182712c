// "cantrelo-cli print-song", "print-table" and "pdf-names": printouts written to PDF files
// without a display, with the print windows' messages.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().startsWith("%PDF");
}

void WriteUtf8(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

class TestCliPrint : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

private slots:
    void initTestCase()
    {
        ChantRecord song = FixtureDrive::Song(u"Stille Nacht"_s, u"Mohr"_s, u"Sib"_s);
        song.Titre1Trdn = u"Douce nuit"_s;
        m_drive.AddSong(song);
        m_drive.AddSong(FixtureDrive::Song(u"Sans paroles"_s));
        m_drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
        m_drive.AddLink(1, 1, 12);
        m_drive.WriteText(m_drive.TextFolder() + u"/PRG1.TXT"_s,
            { u"Douce nuit"_s, QString(QString(400, u'x')), u"©Libre"_s });
    }

    void printSong_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");

        QTest::newRow("by number") << QStringList { u"1"_s } << 0 << QString();
        QTest::newRow("by reference") << QStringList { u"CHR 12"_s } << 0 << QString();
        QTest::newRow("typed reference")
            << QStringList { u"1"_s, u"--ref"_s, u"abcdefghijklmnop"_s } << 0 << QString();
        QTest::newRow("no reference box")
            << QStringList { u"1"_s, u"--ref"_s, QString() } << 0 << QString();
        QTest::newRow("out of range")
            << QStringList { u"3"_s } << 1 << u"Un N° de Chant doit être compris entre 1 et  2\n"_s;
        QTest::newRow("unknown reference")
            << QStringList { u"CHR 13"_s } << 1 << u"Saisie incorrecte / Référence inexistante\n"_s;
        QTest::newRow("missing lyrics")
            << QStringList { u"2"_s } << 1 << u"Fichier des paroles vide\n"_s;
    }

    void printSong()
    {
        QFETCH(QStringList, args);
        const QString pdf = m_drive.Drive() + u"/chant.pdf"_s;
        QFile::remove(pdf);
        args.insert(1, pdf);
        const CliRun run = CliRunner::Run(m_drive.Drive(), QStringList { u"print-song"_s } + args);
        QTEST(run.code, "code");
        QTEST(run.err, "err");
        QCOMPARE(IsPdf(pdf), run.code == 0);
        QVERIFY(!QFile::exists(m_drive.TextFolder() + u"/PRG2.TXT"_s));
    }

    void unwritableFileIsReported()
    {
        const QString pdf = m_drive.Drive() + u"/absent/chant.pdf"_s;
        const CliRun run = CliRunner::Run(m_drive.Drive(), { u"print-song"_s, u"1"_s, pdf });
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, u"Impossible d'écrire le fichier "_s + pdf + u".\n"_s);
        QVERIFY(!QFile::exists(pdf));
    }

    void printTable_data()
    {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<bool>("written");

        const QString nbsp(QChar(0x00A0));
        QTest::newRow("ragged rows")
            << u"2000,800,1000"_s
            << u"Titre\tN°\tClé\nDeux\\nlignes\t1"_s + nbsp + u"234\nSeul\n\t\tRé\textra\n"_s << 0
            << u"Titre\tN°\tClé\r\nDeux - lignes\t1234\t\r\n"
               "Seul\t\t\r\n\t\tRé\r\n"_s
            << true;
        QTest::newRow("header only") << u"2000"_s << u"Titre\n"_s << 0 << QString() << false;
        QTest::newRow("widths not numbers")
            << u"2000,abc"_s << u"Titre\nA\n"_s << 1 << QString() << false;
    }

    void printTable()
    {
        QFETCH(QString, widths);
        QFETCH(QString, tsv);
        const QString in = m_drive.Drive() + u"/liste.tsv"_s;
        const QString pdf = m_drive.Drive() + u"/liste.pdf"_s;
        QFile::remove(pdf);
        WriteUtf8(in, tsv);
        const CliRun run = CliRunner::Run(
            m_drive.Drive(), { u"print-table"_s, u"Liste de chants"_s, widths, in, pdf });
        QTEST(run.code, "code");
        QTEST(run.out, "out");
        QTEST(IsPdf(pdf), "written");
        QCOMPARE(run.err.isEmpty(), run.code == 0);
    }

    void pdfNames()
    {
        const CliRun run
            = CliRunner::Run(m_drive.Drive(), { u"pdf-names"_s, u"Chants / fêtes, Noël"_s });
        QCOMPARE(run.code, 0);
        QCOMPARE(
            run.out, u"Chants - fêtes Noël\nChants - fêtes Noël.pdf\nChants - fêtes, Noël.pdf\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestCliPrint)
#include "tst_cli_print.moc"
