// "cantrelo-cli show ENTRY": what the song viewer shows of a song, one labelled line per item.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliShow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheViewersContent()
    {
        FixtureDrive drive;
        ChantRecord song = FixtureDrive::Song(u"Stille Nacht"_s, u"Mohr"_s, u"Sib"_s);
        song.Titre1Trdn = u"Douce nuit"_s;
        song.Tempo = u"Lent"_s;
        drive.AddSong(song);
        drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
        drive.AddLink(1, 1, 12);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s,
            { u"Douce nuit"_s, QString(), u"©Libre"_s, u"Ici"_s });
        const CliRun run = CliRunner::Run(drive.Drive(), { u"show"_s, u"CHR 12"_s });
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out,
            u"Chant=1\nTitreT1=Douce nuit\nTitreT2=\nTitre1=Stille Nacht\nTitre2=\n"
            "References=\nSource=\nAuteur1=Mohr\nAuteur2=\nCle=Sib\nTempo=Lent\n"
            "CopyRight=© Libre\nCopyRight=Ici\nRecueil=CHR\tChants d'Ici\t\t12\n"
            "Texte=Douce nuit\nTexte=\n"_s);

        const CliRun missing = CliRunner::Run(drive.Drive(), { u"show"_s, u"CHR 13"_s });
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.err, u"Saisie incorrecte / Référence inexistante\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestCliShow)
#include "tst_cli_show.moc"
