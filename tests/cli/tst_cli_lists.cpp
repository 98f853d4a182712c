// cantrelo-cli on the personal list: each command loads the list, applies one operation and
// saves; on an error nothing is written.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliLists : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

    CliRun Run(const QStringList &args) const { return CliRunner::Run(m_drive.Drive(), args); }
    QString List() const { return m_drive.DataFile(u"KVL-REUN"_s); }
    void SetList(const QByteArray &bytes) const { TestFiles::Write(List(), bytes); }
    QByteArray ListBytes() const { return TestFiles::Bytes(List()); }

private slots:
    void initTestCase()
    {
        m_drive.AddSong(FixtureDrive::Song(u"GRÂCE"_s, u"Martin"_s, u"Ré"_s));
        m_drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Paul"_s, u"Sol"_s));
        m_drive.AddSong(FixtureDrive::Song(u"LA GRACE"_s));
        m_drive.AddSongbook(u"Chants de Réveil"_s, u"CR"_s);
        m_drive.AddLink(1, 2, 12);
    }

    void showAndAdd()
    {
        SetList("Do\tLIBRE\t");
        const CliRun added = Run({ u"list-add"_s, u"1"_s, u"CR 12"_s });
        QCOMPARE(added.code, 0);
        const CliRun shown = Run({ u"list-show"_s });
        QCOMPARE(shown.out,
            u"Liste personnalisée [NOUVELLE LISTE PERSONNALISEE]\nDo\tLIBRE\t\n"
            "Ré\tGRÂCE      (Martin)\t1\nSol\tAMOUR      (Paul)\t2\n"_s);

        const CliRun missing = Run({ u"list-add"_s, u"2"_s, u"9"_s });
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.err, u"Un N° de Chant doit être compris entre 1 et 3\n"_s);
        QCOMPARE(Run({ u"list-show"_s }).out.count(u'\n'), 4);

        QCOMPARE(Run({ u"list-sort"_s }).code, 0);
        QCOMPARE(ListBytes(),
            QByteArray("Sol\tAMOUR      (Paul)\t2\r\nR\xE9\tGR\xC2"
                       "CE      (Martin)\t1\r\nDo\tLIBRE\t\r\n"));
    }

    void rowCommands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("after");
        const QByteArray before = "Do\tA\t1\r\nR\xE9\tB\t\r\nMi\tC\t2\r\n";
        QTest::newRow("up") << QStringList { u"list-up"_s, u"2"_s } << 0
                            << QByteArray("R\xE9\tB\t\r\nDo\tA\t1\r\nMi\tC\t2\r\n");
        QTest::newRow("first up still saves")
            << QStringList { u"list-up"_s, u"1"_s } << 0 << before;
        QTest::newRow("last down still saves")
            << QStringList { u"list-down"_s, u"3"_s } << 0 << before;
        QTest::newRow("remove") << QStringList { u"list-remove"_s, u"1"_s } << 0
                                << QByteArray("R\xE9\tB\t\r\nMi\tC\t2\r\n");
        QTest::newRow("no such row") << QStringList { u"list-remove"_s, u"4"_s } << 1 << before;
        QTest::newRow("edit a free row")
            << QStringList { u"list-edit"_s, u"2"_s, u"la\tmineur bémol"_s, u"chœur"_s } << 0
            << QByteArray("Do\tA\t1\r\nla mineur \tCH\x8C"
                          "UR\t\r\nMi\tC\t2\r\n");
        QTest::newRow("edit a song keeps its title") << QStringList { u"list-edit"_s, u"1"_s,
            u"Fa"_s, u"AUTRE"_s } << 0 << QByteArray("Fa\tA\t1\r\nR\xE9\tB\t\r\nMi\tC\t2\r\n");
        QTest::newRow("free row") << QStringList { u"list-add-free"_s, u"hors base"_s, u"Si"_s }
                                  << 0 << before + "Si\tHORS BASE\t\r\n";
        QTest::newRow("free row without a key")
            << QStringList { u"list-add-free"_s, QString() } << 0 << before + "\t\t\r\n";
    }

    void rowCommands()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QByteArray, after);
        SetList("Do\tA\t1\r\nR\xE9\tB\t\r\nMi\tC\t2\r\n");
        const CliRun run = Run(args);
        QCOMPARE(run.code, code);
        if (code != 0)
            QCOMPARE(run.err, u"Ligne "_s + args[1] + u" inexistante.\n"_s);
        QCOMPARE(ListBytes(), after);
    }

    void searchStopsAtTheFullList()
    {
        QByteArray full;
        for (int i = 0; i < 249; ++i)
            full += "\tX\t3\r\n";
        SetList(full);
        const CliRun run = Run({ u"list-search"_s, u"grace"_s });
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, u"Impossible d'ajouter d'autres chants\n"_s);
        // The song found before the list was full is saved.
        QCOMPARE(ListBytes(),
            full
                + "R\xE9\tGR\xC2"
                  "CE      (Martin)\t1\r\n");

        SetList({});
        QCOMPARE(Run({ u"list-search"_s, u"GRACE"_s }).code, 0);
        QCOMPARE(ListBytes().count('\n'), 2);
    }

    void addFreeToAFullList()
    {
        QByteArray full;
        for (int i = 0; i < 260; ++i)
            full += "\tX\t3\r\n";
        SetList(full);
        const CliRun run = Run({ u"list-add-free"_s, u"Y"_s });
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, u"Impossible d'ajouter d'autres chants\n"_s);
        QCOMPARE(ListBytes(), full); // nothing written, not even the 250 rows
    }

    void clearResetsTheListSettings()
    {
        TestFiles::Write(m_drive.DataFile(u"KVL-PLP"_s), "C-1\r\nCULTE\r\nSoir\r\n4\r\n");
        SetList("Do\tA\t1\r\n");
        QCOMPARE(Run({ u"list-clear"_s }).code, 0);
        QCOMPARE(ListBytes(), QByteArray());
        QCOMPARE(TestFiles::Bytes(m_drive.DataFile(u"KVL-PLP"_s)),
            QByteArray("C-1\r\nNOUVELLE LISTE PERSONNALISEE\r\n\r\n0\r\n"));
    }

    void transfer()
    {
        SetList("\tX\t2\r\n\tLIBRE\t\r\n");
        QTemporaryDir dir;
        const QString file = dir.filePath(u"liste.txt"_s);
        QCOMPARE(Run({ u"list-transfer"_s, file }).code, 0);
        QCOMPARE(TestFiles::Bytes(file),
            QByteArray("AMOUR\r\nAuteur : Paul\r\nCl\xE9 : Sol\r\n\r\n\r\n\xA9  \r\n\r\n\r\n"
                       "Chant N\xB0 2\r\nChants de R\xE9veil N\xB0"
                       "12\r\n\r\n\r\n"));
        const CliRun folder = Run({ u"list-transfer"_s, dir.path() });
        QCOMPARE(folder.code, 1);
        QCOMPARE(folder.err, u"Impossible d'écrire le fichier "_s + dir.path() + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestCliLists)
#include "tst_cli_lists.moc"
