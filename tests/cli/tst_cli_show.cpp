// "cantrelo-cli show ENTRY": what the song viewer shows of a song, one labelled line per item.

#include "FixtureDrive.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run
{
    int code;
    QString out;
    QString err;
};

Run Cli(const QString &drive, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, drive);
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("CANTRELO_CLI"), QStringList { u"--drive"_s, drive } + args);
    process.waitForFinished(60000);
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace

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
        const Run run = Cli(drive.Drive(), { u"show"_s, u"CHR 12"_s });
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out,
            u"Chant=1\nTitreT1=Douce nuit\nTitreT2=\nTitre1=Stille Nacht\nTitre2=\n"
            "References=\nSource=\nAuteur1=Mohr\nAuteur2=\nCle=Sib\nTempo=Lent\n"
            "CopyRight=© Libre\nCopyRight=Ici\nRecueil=CHR\tChants d'Ici\t\t12\n"
            "Texte=Douce nuit\nTexte=\n"_s);

        const Run missing = Cli(drive.Drive(), { u"show"_s, u"CHR 13"_s });
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.err, u"Saisie incorrecte / Référence inexistante\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestCliShow)
#include "tst_cli_show.moc"
