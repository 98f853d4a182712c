// cantrelo-cli make-demo-update, update and export: the demo medium merged into the demo
// database (its report, then nothing more the second time), the boxes of --fields, refusals,
// and the four export files.

#include "CliRunner.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestUpdateCli : public QObject
{
    Q_OBJECT

private slots:
    void demoMediumMerged()
    {
        QTemporaryDir drive;
        const QString settings = drive.path() + u"/Oreun/CntrlRvx.99"_s;
        QCOMPARE(CliRunner::Run(drive.path(), { u"make-demo"_s }).code, 0);
        const QByteArray settingsBefore = TestFiles::Bytes(settings);
        const QString media = drive.path() + u"/disque"_s;
        const CliRun made = CliRunner::Run(drive.path(), { u"make-demo-update"_s, media });
        QCOMPARE(made.out, media + u"/OREUN/KORVELIN.RVX\n"_s);

        // Keys left alone: the corrected key is not taken, the corrected title is.
        const CliRun update
            = CliRunner::Run(drive.path(), { u"update"_s, media, u"--fields"_s, u"OOOOONO"_s });
        QCOMPARE(update.err, QString());
        QCOMPARE(update.code, 0);
        const QStringList lines = update.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(0, 6),
            QStringList({ u"NewSongs=3"_s, u"ChangedSongs=1"_s, u"NewSongbooks=1"_s,
                u"ChangedSongbooks=0"_s, u"NewLinks=4"_s, u"Skipped=0"_s }));
        QCOMPARE(lines.mid(6, 2),
            QStringList({ u"Chant 3, Titre original : « Cantique de Noël » devient « Minuit, "
                          u"chrétiens (Cantique de Noël) »"_s,
                u"Chant 35 ajouté : « Veni Creator Spiritus »"_s }));
        QVERIFY(lines.contains(u"Lien ajouté : chant 12, LAT 4"_s));
        QCOMPARE(CliRunner::Run(drive.path(), { u"show"_s, u"LAT 2"_s }).out.section(u'\n', 0, 0),
            u"Chant=36"_s);
        QVERIFY(CliRunner::Run(drive.path(), { u"lyrics"_s, u"35"_s })
                    .out.startsWith(u"Veni, Creator Spiritus,\n"_s));

        const CliRun again = CliRunner::Run(drive.path(), { u"update"_s, media });
        QCOMPARE(again.out,
            u"NewSongs=0\nChangedSongs=1\nNewSongbooks=0\nChangedSongbooks=0\nNewLinks=0\n"
            u"Skipped=0\nChant 1, Clé : « Sol » devient « Fa »\n"_s);
        QCOMPARE(TestFiles::Bytes(settings), settingsBefore);
    }

    void refusals()
    {
        QTemporaryDir drive;
        QCOMPARE(CliRunner::Run(drive.path(), { u"make-demo"_s }).code, 0);
        const CliRun badFields
            = CliRunner::Run(drive.path(), { u"update"_s, drive.path(), u"--fields"_s, u"OUI"_s });
        QCOMPARE(badFields.code, 64);
        const CliRun empty
            = CliRunner::Run(drive.path(), { u"update"_s, drive.path() + u"/vide"_s });
        QCOMPARE(empty.code, 1);
        QCOMPARE(empty.err,
            u"Vous n'avez pas introduit le bon disque !\nLe dossier OREUN/KORVELIN.RVX est "
            u"introuvable.\n"_s);
    }

    void exportWritesFourFiles()
    {
        QTemporaryDir drive;
        QCOMPARE(CliRunner::Run(drive.path(), { u"make-demo"_s }).code, 0);
        const QString dir = drive.path() + u"/export"_s;
        const CliRun exported = CliRunner::Run(drive.path(), { u"export"_s, dir });
        QCOMPARE(exported.code, 0);
        QCOMPARE(exported.out,
            dir + u"/Copyrights.TXT\n"_s + dir + u"/Chants.TXT\n"_s + dir
                + u"/Chants en détail.TXT\n"_s + dir + u"/Recueils.TXT\n"_s);
        // A heading and one line per song.
        QCOMPARE(TestFiles::Bytes(dir + u"/Chants.TXT"_s).count("\r\n"), 35);
    }
};

QTEST_GUILESS_MAIN(TestUpdateCli)
#include "tst_cli_update.moc"
