// cantrelo-cli backup, backup-name and restore: exact output lines, and the settings file left
// alone.

#include "CliRunner.h"
#include "FixtureDrive.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestMaintenanceCli : public QObject
{
    Q_OBJECT

private slots:
    void backupThenRestore()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Un"_s));
        QCOMPARE(CliRunner::Run(drive.Drive(), { u"open"_s }).code, 0);
        const QString settings = drive.Drive() + u"/Oreun/CntrlRvx.99"_s;
        const QByteArray settingsBefore = TestFiles::Bytes(settings);
        const QString archive = drive.Drive() + u"/copie.zip"_s;

        const CliRun name = CliRunner::Run(drive.Drive(), { u"backup-name"_s });
        QCOMPARE(name.code, 0);
        QVERIFY2(QRegularExpression(
                     u"^Cantrelo\\.RVX \\[\\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\d\\]\\.zip\\n$"_s)
                     .match(name.out)
                     .hasMatch(),
            qPrintable(name.out));

        const CliRun backup = CliRunner::Run(drive.Drive(), { u"backup"_s, archive });
        QCOMPARE(backup.err, QString());
        QCOMPARE(backup.out, u"Sauvegarde effectuée avec succès\n"_s);
        QCOMPARE(backup.code, 0);
        QVERIFY(QFileInfo(archive).size() > 0);

        drive.AddSong(FixtureDrive::Song(u"Deux"_s));
        const CliRun restore = CliRunner::Run(drive.Drive(), { u"restore"_s, archive });
        QCOMPARE(restore.err, QString());
        QCOMPARE(restore.out, u"Restauration effectuée avec succès\n"_s);
        QCOMPARE(restore.code, 0);
        QVERIFY(CliRunner::Run(drive.Drive(), { u"open"_s }).out.startsWith(u"SongCount=1\n"_s));
        QCOMPARE(TestFiles::Bytes(settings), settingsBefore);
    }

    void failures()
    {
        FixtureDrive drive;
        const CliRun unwritable = CliRunner::Run(
            drive.Drive(), { u"backup"_s, drive.Drive() + u"/absent/copie.zip"_s });
        QCOMPARE(unwritable.code, 1);
        QVERIFY2(unwritable.err.startsWith(u"La copie du fichier "_s), qPrintable(unwritable.err));
        QVERIFY(unwritable.err.contains(u" s'est anormalement déroulée : "_s));

        const CliRun missing
            = CliRunner::Run(drive.Drive(), { u"restore"_s, drive.Drive() + u"/absente.zip"_s });
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.out, QString());
        QCOMPARE(missing.err, u"Fichier de sauvegarde non valide\nLe fichier est introuvable.\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceCli)
#include "tst_cli_maintenance.moc"
