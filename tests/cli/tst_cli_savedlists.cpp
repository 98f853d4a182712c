// "cantrelo-cli lists", "list-save", "list-save-new", "list-load", "list-delete" and
// "list-print": the saved-lists dialog driven from the command line, with the list settings
// file rewritten when the list's titles or number changed.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "TestFiles.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliSavedLists : public QObject
{
    Q_OBJECT

private slots:
    void saveLoadDelete()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Grâce"_s, u"Martin"_s, u"Ré"_s));
        const QString reun = drive.DataFile(u"KVL-REUN"_s);
        const QString plp = drive.DataFile(u"KVL-PLP"_s);
        drive.WriteText(reun, { u"Ré\tGrâce (Martin)\t1"_s });
        const auto run
            = [&drive](const QStringList &args) { return CliRunner::Run(drive.Drive(), args); };

        CliRun r = run({ u"list-save"_s, u"culte\tdu"_s, u"Soir"_s });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, u"1\n"_s);
        QCOMPARE(TestFiles::Bytes(plp), QByteArray("\r\nCULTE DU\r\nSoir\r\n1\r\n"));
        r = run({ u"list-save-new"_s });
        QCOMPARE(r.out, u"2\n"_s);
        r = run({ u"list-save-new"_s, u"\\\\x"_s });
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err,
            u"Un titre de liste ne peut pas commencer par deux barres obliques inverses.\n"_s);
        QCOMPARE(TestFiles::Bytes(plp), QByteArray("\r\nCULTE DU\r\nSoir\r\n2\r\n"));
        r = run({ u"list-save-new"_s, u"a/b:c"_s, QString(50, u'é') });
        QCOMPARE(r.out, u"3\n"_s);
        QCOMPARE(run({ u"lists"_s }).out, u"CULTE DU\t1\nCULTE DU\t2\nA/B:C\t3\n"_s);

        r = run({ u"list-delete"_s, u"2"_s });
        QCOMPARE(r.code, 0);
        QCOMPARE(run({ u"lists"_s }).out, u"CULTE DU\t1\nA/B:C\t3\n"_s);
        for (const QString &missing : { u"2"_s, u"9"_s, u"x"_s }) {
            r = run({ u"list-load"_s, missing });
            QCOMPARE(r.code, 1);
            QCOMPARE(r.err, u"Liste "_s + missing + u" inexistante.\n"_s);
        }
        r = run({ u"list-delete"_s, u"2"_s });
        QCOMPARE(r.err, u"Liste 2 inexistante.\n"_s);

        drive.WriteText(reun, {});
        r = run({ u"list-load"_s, u"3"_s });
        QCOMPARE(r.code, 0);
        QCOMPARE(TestFiles::Bytes(reun),
            QByteArray("R\xe9\tGr\xe2"
                       "ce (Martin)\t1\r\n"));
        QCOMPARE(TestFiles::Bytes(plp),
            QByteArray("\r\nA/B:C\r\n") + QString(40, u'é').toLatin1() + "\r\n3\r\n");
        // Saving the current list, deleted meanwhile, takes its slot back.
        QCOMPARE(run({ u"list-delete"_s, u"3"_s }).code, 0);
        QCOMPARE(run({ u"list-save"_s }).out, u"3\n"_s);
        QCOMPARE(run({ u"lists"_s }).out, u"CULTE DU\t1\nA/B:C\t3\n"_s);
    }

    void printout()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Grâce"_s, u"Martin"_s, u"Ré"_s));
        drive.AddSongbook(u"Chants de Réveil"_s, u"CR"_s);
        drive.AddLink(1, 1, 12);
        drive.WriteText(drive.DataFile(u"KVL-REUN"_s), { u"Ré\tGrâce (Martin)\t1"_s });
        drive.WriteText(drive.DataFile(u"KVL-PLP"_s), { QString(), u"CULTE"_s, u"Soir"_s, u"0"_s });
        const QString pdf = drive.Drive() + u"/liste.pdf"_s;
        const CliRun r = CliRunner::Run(drive.Drive(), { u"list-print"_s, pdf });
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out,
            u"Liste « CULTE »\n20\tB\tCULTE\n18\tI\tSoir\n18\tI\t\n"
            "12\tB\tRé *** Grâce (Martin)\n10\t-\tChants de Réveil N°12\n10\t-\t\n"_s);
        QVERIFY(TestFiles::Bytes(pdf).startsWith("%PDF"));
        const CliRun failed = CliRunner::Run(
            drive.Drive(), { u"list-print"_s, drive.Drive() + u"/absent/l.pdf"_s });
        QCOMPARE(failed.code, 1);
        QVERIFY(failed.err.startsWith(u"Impossible d'écrire dans le fichier "_s));
    }
};

QTEST_GUILESS_MAIN(TestCliSavedLists)
#include "tst_cli_savedlists.moc"
