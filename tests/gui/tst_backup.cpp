// "&Sauvegarder" and "&Restaurer" from the menu: the dialogs asked, the messages shown, the
// settings saved first, and the database opened again afterwards.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "util/ZipArchive.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns the bytes of the entry named name, joined block by block from the reader's callback;
// empty when the archive does not open or has no such entry.
QByteArray EntryOf(const QString &archivePath, const QString &name)
{
    ZipArchive archive;
    QByteArray bytes;
    if (!archive.Open(archivePath))
        return bytes;
    for (int i = 0; i < archive.Entries().size(); ++i) {
        if (archive.Entries()[i].name == name)
            archive.Read(i, [&bytes](QByteArrayView block) {
                bytes.append(block);
                return true;
            });
    }
    return bytes;
}

// Builds a fixture drive with two songs and starts the application on it; drive is declared before
// run, so it is built first and run's initialiser can use drive.Drive().
struct Run
{
    Run()
        : run(drive.Drive())
    {
        drive.AddSong(FixtureDrive::Song(u"Un"_s));
        drive.AddSong(FixtureDrive::Song(u"Deux"_s));
        // Kept in a field, since a constructor cannot use QVERIFY; the tests check it themselves.
        started = run.Start();
        run.Frame();
    }
    App &app() const { return run.app(); }
    ScriptedPrompter &prompter() const { return run.prompter(); }
    QString Documents() const { return app().session.folders.SongsDocumentsFolder; }

    FixtureDrive drive;
    GuiApp run;
    bool started = false;
};

} // namespace

class TestBackupWindows : public QObject
{
    Q_OBJECT

private slots:
    void backupAsksWhereAndSaysDone()
    {
        Run r;
        QVERIFY(r.started);
        // Typed since the start, not yet on disk: the archive holds it all the same.
        r.app().session.listSettings.ContractNumber = u"CT-42"_s;
        const QString chosen = r.Documents() + u"/sauvegarde.zip"_s;
        r.prompter().AnswerFile(chosen);
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        QCOMPARE(r.app().router.Run(Command::Sauvegarder), CommandRouter::Outcome::Done);

        // Exactly two prompts: the save dialog, then the success message.
        QCOMPARE(r.prompter().shown.size(), 2);
        const ScriptedPrompter::Shown &dialog = r.prompter().shown[0];
        QCOMPARE(dialog.kind, ScriptedPrompter::Kind::SaveFile);
        QCOMPARE(dialog.file.caption, u"Enregistrer sous..."_s);
        QCOMPARE(dialog.file.folder, r.Documents());
        // Only the start and end of the suggested name are fixed; the text between the brackets
        // varies.
        QVERIFY2(dialog.file.suggestedName.startsWith(u"Cantrelo.RVX ["_s),
            qPrintable(dialog.file.suggestedName));
        QVERIFY(dialog.file.suggestedName.endsWith(u"].zip"_s));
        QCOMPARE(dialog.file.filter, u"Fichier au format zip (*.zip)"_s);
        QCOMPARE(dialog.file.defaultSuffix, u"zip"_s);
        QVERIFY(dialog.file.confirmOverwrite);
        const ScriptedPrompter::Shown &done = r.prompter().Last();
        QCOMPARE(done.text, u"Sauvegarde effectuée avec succès"_s);
        QCOMPARE(done.icon, PromptIcon::Information);
        QCOMPARE(done.caption, u"Cantrelo 2007"_s);

        // The contract number set in memory only is the first line of KVL-PLP.RVX in the archive,
        // so settings are written before the files are zipped.
        QVERIFY(EntryOf(chosen, u"KVL-PLP.RVX"_s).startsWith("CT-42\r\n"));
        QCOMPARE(r.app().session.database.Counts().SongCount, 2);
        // The progress bar is hidden once the backup is done.
        QVERIFY(!r.run.Frame().findChild<QProgressBar *>()->isVisible());
    }

    void backupCancelledSaysNothing()
    {
        Run r;
        // An empty answer cancels the file dialog, so no message follows it.
        r.prompter().AnswerFile({});
        r.app().router.Run(Command::Sauvegarder);
        QCOMPARE(r.prompter().shown.size(), 1);
        QVERIFY(QFileInfo::exists(r.drive.Drive() + u"/Oreun/Cantrelo-RVX.zip"_s));
        QCOMPARE(r.app().session.database.Counts().SongCount, 2);
    }

    void restoreBringsTheBackupBack()
    {
        Run r;
        const QString archive = r.Documents() + u"/sauvegarde.zip"_s;
        r.prompter().AnswerFile(archive);
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        r.app().router.Run(Command::Sauvegarder);
        // Changes made after the backup that the restore must undo: a third song and another
        // supplier name.
        r.drive.AddSong(FixtureDrive::Song(u"Trois"_s));
        r.drive.SetSupplier(u"Autre fournisseur"_s);
        // Changed in memory only: saved before the restore reads the settings file again.
        r.app().session.settings.PrintFontName = u"Times New Roman"_s;
        // The spy is set before the restore, which must change the caption at least once.
        QSignalSpy caption(&r.app(), &App::captionChanged);

        r.prompter().shown.clear();
        r.prompter().AnswerFile(archive);
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        QCOMPARE(r.app().router.Run(Command::Restaurer), CommandRouter::Outcome::Done);
        QCOMPARE(r.prompter().shown.size(), 2);
        const ScriptedPrompter::Shown &dialog = r.prompter().shown[0];
        QCOMPARE(dialog.kind, ScriptedPrompter::Kind::OpenFile);
        QCOMPARE(dialog.file.caption, u"Restaurer le fichier de sauvegarde"_s);
        QCOMPARE(dialog.file.folder, r.Documents());
        QCOMPARE(dialog.file.suggestedName, u"Cantrelo.RVX*.zip"_s);
        QCOMPARE(dialog.file.filter, u"Fichier au format zip (*.zip)"_s);
        QCOMPARE(r.prompter().Last().text, u"Restauration effectuée avec succès"_s);
        // The restore's success message has no icon, unlike the backup's, which shows Information.
        QCOMPARE(r.prompter().Last().icon, PromptIcon::None);

        Session &session = r.app().session;
        QCOMPARE(session.database.Counts().SongCount, 2);
        QCOMPARE(session.database.SupplierName(), u"Fournisseur d'essai"_s);
        QCOMPARE(session.settings.PrintFontName, u"Times New Roman"_s);
        QVERIFY(caption.count() > 0);
    }

    void restoreRefusesAnInvalidArchive()
    {
        Run r;
        const QString archive = r.Documents() + u"/pas-une-archive.zip"_s;
        // A file with a .zip name but plain text in it; the songs file is copied first to prove
        // the refused restore leaves it byte for byte unchanged.
        TestFiles::Write(archive, "texte");
        const QByteArray songs = TestFiles::Bytes(r.drive.DataFile(u"KVL-CHT"_s));
        r.prompter().AnswerFile(archive);
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        r.app().router.Run(Command::Restaurer);
        QCOMPARE(r.prompter().Last().text,
            u"Fichier de sauvegarde non valide\nCe n'est pas une archive ZIP."_s);
        QCOMPARE(r.prompter().Last().icon, PromptIcon::Information);
        QCOMPARE(TestFiles::Bytes(r.drive.DataFile(u"KVL-CHT"_s)), songs);
        QCOMPARE(r.app().session.database.Counts().SongCount, 2);
    }

    void restoreCancelledSaysNothing()
    {
        Run r;
        r.prompter().AnswerFile({});
        r.app().router.Run(Command::Restaurer);
        QCOMPARE(r.prompter().shown.size(), 1);
        QCOMPARE(r.app().session.database.Counts().SongCount, 2);
    }

    void refusedWhileAWindowEdits()
    {
        Run r;
        // One editing window open makes both commands refuse before any dialog is asked.
        r.app().session.shared.EditingWindowCount = 1;
        QCOMPARE(r.app().router.Run(Command::Sauvegarder), CommandRouter::Outcome::Refused);
        QCOMPARE(r.app().router.Run(Command::Restaurer), CommandRouter::Outcome::Refused);
        QCOMPARE(r.prompter().shown.size(), 0);
        r.app().session.shared.EditingWindowCount = 0;
    }
};

QTEST_MAIN(TestBackupWindows)
#include "tst_backup.moc"
