// "cantrelo-cli slide N": the composed rows of a song, one per line, for scripts.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "projection/SongCfgFile.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliSlide : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfASong()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Grand Dieu"_s, u"Moi"_s));
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Un"_s, u"©Libre"_s });
        drive.WriteText(drive.DataFolder() + u'/' + SongCfgFile::FileName(1),
            { u"ZZZ"_s, u"255"_s, u"O30O"_s, u"Serif"_s });
        const CliRun run = CliRunner::Run(drive.Drive(), { u"slide"_s, u"1"_s });
        QCOMPARE(run.code, 0);
        QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), 3 * (1 + 5));
        QCOMPARE(lines.mid(0, 6),
            (QStringList { u"24\tArial\t16776960\t255\t-\tGrand Dieu"_s, u"30\t-\t-\t-\t-\t"_s,
                u"30\tSerif\t255\t-\t3D\tUn"_s, u"30\t-\t-\t-\t-\t"_s,
                u"8\tArial\t255\t-\t-\tMoi\\n©Libre"_s, u"-\t-\t-\t-\t-\t"_s }));
        QCOMPARE(lines.last(), u"30\t-\t-\t-\t-\t"_s);

        const CliRun missing = CliRunner::Run(drive.Drive(), { u"slide"_s, u"2"_s });
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.err, u"Un N° de Chant doit être compris entre 1 et 1\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestCliSlide)
#include "tst_cli_slide.moc"
