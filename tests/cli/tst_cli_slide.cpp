// "cantrelo-cli slide N": the composed rows of a song, one per line, for scripts.

#include "FixtureDrive.h"
#include "SongCfgFile.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliSlide : public QObject
{
    Q_OBJECT

    static QProcess *Run(const QString &drive, const QStringList &args)
    {
        auto *process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, drive);
        process->setProcessEnvironment(env);
        process->start(
            qEnvironmentVariable("CANTRELO_CLI"), QStringList { u"--drive"_s, drive } + args);
        process->waitForFinished(60000);
        return process;
    }

private slots:
    void rowsOfASong()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Grand Dieu"_s, u"Moi"_s));
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Un"_s, u"©Libre"_s });
        drive.WriteText(drive.DataFolder() + u'/' + SongCfgFile::FileName(1),
            { u"ZZZ"_s, u"255"_s, u"O30O"_s, u"Serif"_s });
        std::unique_ptr<QProcess> run(Run(drive.Drive(), { u"slide"_s, u"1"_s }));
        QCOMPARE(run->exitCode(), 0);
        QStringList lines = QString::fromUtf8(run->readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), 3 * (1 + 5));
        QCOMPARE(lines.mid(0, 6),
            (QStringList { u"24\tArial\t16776960\t255\t-\tGrand Dieu"_s, u"30\t-\t-\t-\t-\t"_s,
                u"30\tSerif\t255\t-\t3D\tUn"_s, u"30\t-\t-\t-\t-\t"_s,
                u"8\tArial\t255\t-\t-\tMoi\\n©Libre"_s, u"-\t-\t-\t-\t-\t"_s }));
        QCOMPARE(lines.last(), u"30\t-\t-\t-\t-\t"_s);

        std::unique_ptr<QProcess> missing(Run(drive.Drive(), { u"slide"_s, u"2"_s }));
        QCOMPARE(missing->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(missing->readAllStandardError()),
            u"Un N° de Chant doit être compris entre 1 et 1\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestCliSlide)
#include "tst_cli_slide.moc"
