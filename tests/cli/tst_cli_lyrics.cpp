// cantrelo-cli commands on lyrics, administrators, indexes and packing: exact output lines.

#include "FixtureDrive.h"

#include <QDir>
#include <QFile>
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

class TestLyricsCli : public QObject
{
    Q_OBJECT

private slots:
    void commands()
    {
        FixtureDrive drive;
        AdminRecord alpha;
        alpha.AdminCode = u"ALPHA"_s;
        alpha.AdminName = u"Alpha"_s;
        alpha.Address1 = u"Rue A"_s;
        drive.AddAdministrator(alpha);
        ChantRecord song = FixtureDrive::Song(u"Amen"_s);
        song.CopyrightAdmin = 1;
        song.CopyrightYear = 1990;
        drive.AddSong(song);
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s),
            { u"$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT"_s, u"Première"_s, u""_s, u"Seconde"_s,
                u"© 2000 Autre"_s });

        const Run lyrics = Cli(drive.Drive(), { u"lyrics"_s, u"1"_s });
        QCOMPARE(lyrics.code, 0);
        QCOMPARE(lyrics.out, u"Première\n\nSeconde\n--\n© 2000 Autre\nRue A\n\n"_s);
        const Run outside = Cli(drive.Drive(), { u"lyrics"_s, u"2"_s });
        QCOMPARE(outside.code, 1);
        QCOMPARE(outside.err, u"Un N° de Chant doit être compris entre 1 et 1\n"_s);

        QCOMPARE(Cli(drive.Drive(), { u"admin"_s, u"1"_s }).out, u"Alpha\nRue A\n"_s);
        QCOMPARE(Cli(drive.Drive(), { u"admin"_s, u"7"_s }).out, u"\n\n"_s);
        QCOMPARE(Cli(drive.Drive(), { u"find-admin"_s, u"ALPHA"_s }).out, u"1\n"_s);
        QCOMPARE(Cli(drive.Drive(), { u"find-admin"_s, u"BETA"_s }).out, u"0\n"_s);

        const Run pack = Cli(drive.Drive(), { u"pack"_s });
        QCOMPARE(pack.code, 0);
        QCOMPARE(pack.out + pack.err, QString());
        QVERIFY(QDir(drive.TextFolder()).isEmpty(QDir::Files));
        QVERIFY(QFile(drive.DataFile(u"KVL-1CPR"_s)).size() > 0);

        QFile codes(drive.DataFile(u"KVG-CADM"_s));
        codes.open(QIODevice::WriteOnly);
        codes.write("XXXXXXXX");
        codes.close();
        QCOMPARE(Cli(drive.Drive(), { u"rebuild-indexes"_s }).code, 0);
        QCOMPARE(Cli(drive.Drive(), { u"find-admin"_s, u"ALPHA"_s }).out, u"1\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestLyricsCli)
#include "tst_cli_lyrics.moc"
