// MAJ_BdDonnees and Format_Texte driven as a user would: the drive list and its folder choice,
// the boxes loaded and saved, a done update (its report and closing message), a wrong disk that
// keeps the window open, diskettes, and the exports with their error message.

#include "FixtureDrive.h"
#include "FixtureMedium.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "maintenance/Format_Texte.h"
#include "maintenance/MAJ_BdDonnees.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bundles a fixture drive and a GuiApp started over it. Each test builds its own Run, so every
// test sees the same fresh data: one song, "Premier", in the key "Do".
struct Run
{
    // Members are built in declaration order, so drive already exists when run's initializer calls
    // drive.Drive().
    Run()
        : run(drive.Drive())
    {
        // The song is added before Start, so the app opens a database that already holds it. Song
        // counts in the tests therefore start from 1.
        drive.AddSong(FixtureDrive::Song(u"Premier"_s, {}, u"Do"_s));
        // Start's result is stored, not checked, because a constructor cannot use QVERIFY. Tests
        // read started themselves.
        started = run.Start();
    }
    App &app() const { return run.app(); }
    ScriptedPrompter &prompter() const { return run.prompter(); }
    // The folder where the update report and the text exports are written.
    QString Documents() const { return app().session.folders.SongsDocumentsFolder; }

    // Must stay declared before run, because run's initializer reads it.
    FixtureDrive drive;
    GuiApp run;
    bool started = false;
};

// Turns a plain folder into a drive entry, with the optical and removable flags that steer how the
// update window treats it.
UpdateSource Volume(const QString &root, bool optical, bool removable = false)
{
    UpdateSource source = UpdateSource::Folder(root);
    source.optical = optical;
    source.removable = removable;
    return source;
}

// A wrong name warns and returns null, so the test then fails on the dereference with the widget's
// name already logged.
template <typename T> T *Child(QWidget &window, const QString &name)
{
    T *child = window.findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// The combo's item texts in order, so a whole list can be compared at once.
QStringList Entries(QComboBox *box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

} // namespace

class TestUpdateWindows : public QObject
{
    Q_OBJECT

private slots:
    void loadsBoxesAndDrives()
    {
        Run r;
        QVERIFY(r.started);
        // The first seven letters map to boxes Coche1_0 to Coche1_6, with O meaning checked.
        // "ONONONO" therefore checks the even boxes. Padding to 20 leaves position 7 as a space.
        r.app().session.settings.UpdateOptionString = u"ONONONO"_s.leftJustified(20);
        int listed = 0;
        // The lister counts its calls and returns the three volumes only for the code "RVX". Any
        // other code gets .mid(3), which is an empty list.
        MAJ_BdDonnees window(r.app(), nullptr, [&](const QString &code) {
            ++listed;
            return QList<UpdateSource> { Volume(u"/media/usb"_s, false),
                Volume(u"/media/cd"_s, true), Volume(u"/media/dvd"_s, true) }
                .mid(code == u"RVX"_s ? 0 : 3);
        });
        QCOMPARE(window.windowTitle(), u"Mise à jour de la base de données"_s);
        auto *source = Child<QComboBox>(window, u"LecteurSource"_s);
        QCOMPARE(Entries(source),
            QStringList({ u"/media/usb"_s, u"/media/cd"_s, u"/media/dvd"_s, u"Autre dossier…"_s }));
        // Index 1, /media/cd, is selected rather than the USB folder at index 0.
        QCOMPARE(source->currentIndex(), 1);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(Child<QCheckBox>(window, u"Coche1_%1"_s.arg(i))->isChecked(), i % 2 == 0);
        // Box 7 is checked and disabled even though position 7 of the string is a space.
        auto *copyrights = Child<QCheckBox>(window, u"Coche1_7"_s);
        QVERIFY(copyrights->isChecked() && !copyrights->isEnabled());
        QCOMPARE(copyrights->text(), u"Copyrights"_s);
        QCOMPARE(
            Child<QPushButton>(window, u"OK"_s)->text(), u"&Mettre à jour la base de données"_s);
        QVERIFY(Child<QPushButton>(window, u"OK"_s)->isDefault());

        // Closing keeps the boxes as they were.
        Child<QCheckBox>(window, u"Coche1_1"_s)->setChecked(true);
        // Abandoning does not write the boxes back, so the check put on box 1 is not saved.
        Child<QPushButton>(window, u"Abandonner"_s)->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(r.app().session.settings.UpdateOptionString.left(7), u"ONONONO"_s);
        // The window was neither shown nor run, and the lister was called once.
        QCOMPARE(listed, 1);
        QCOMPARE(r.prompter().shown.size(), 0);
    }

    void otherFolderUpdatesAndReports()
    {
        Run r;
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        MAJ_BdDonnees window(
            r.app(), nullptr, [](const QString &) { return QList<UpdateSource>(); });
        window.show();
        auto *source = Child<QComboBox>(window, u"LecteurSource"_s);
        QCOMPARE(source->currentIndex(), -1);

        // Cancelled, then chosen.
        r.prompter().AnswerFile({});
        r.prompter().AnswerFile(media.path());
        emit source->activated(0);
        QCOMPARE(source->currentIndex(), -1);
        emit source->activated(0);
        QCOMPARE(Entries(source),
            QStringList({ QDir::toNativeSeparators(media.path()), u"Autre dossier…"_s }));
        QCOMPARE(source->currentIndex(), 0);
        QCOMPARE(r.prompter().shown[0].kind, ScriptedPrompter::Kind::Folder);

        // After an accepted run the string reads OOOOONO. All boxes are saved, including this
        // unchecked one at position 5.
        Child<QCheckBox>(window, u"Coche1_5"_s)->setChecked(false);
        // This Ok answers the closing information message.
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        Child<QPushButton>(window, u"OK"_s)->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const ScriptedPrompter::Shown &done = r.prompter().Last();
        QCOMPARE(done.icon, PromptIcon::Information);
        QVERIFY2(done.text.startsWith(u"Mise à jour effectuée avec succès.\nLe compte rendu de la "
                                      u"mise à jour est dans le fichier "_s),
            qPrintable(done.text));
        // Exactly one report is written, and the closing message names its file.
        const QStringList reports = QDir(r.Documents()).entryList({ u"Mise à jour RVX *.txt"_s });
        QCOMPARE(reports.size(), 1);
        QVERIFY(done.text.contains(reports[0]));
        const QByteArray report = TestFiles::Bytes(r.Documents() + u'/' + reports[0]);
        // Matched as raw bytes in a single-byte encoding with CRLF line ends, not as UTF-8.
        QVERIFY(report.contains("Chants ajout\xe9s : 1\r\n"));
        QVERIFY(report.contains("Chant 2 ajout\xe9 : \xab Nouveau \xbb\r\n"));

        Session &session = r.app().session;
        QCOMPARE(session.settings.UpdateOptionString.left(7), u"OOOOONO"_s);
        // The medium adds song 2, "Nouveau", and retitles song 1 while keeping the key "Do" that
        // Run gave it.
        QCOMPARE(session.database.Counts().SongCount, 2);
        QCOMPARE(session.database.ReadSong(1)->Titre1, u"Premier corrigé"_s);
        QCOMPARE(session.database.ReadSong(1)->Cle, u"Do"_s);
    }

    void wrongDiskKeepsTheWindowOpen()
    {
        Run r;
        QTemporaryDir empty;
        int listed = 0;
        MAJ_BdDonnees window(r.app(), nullptr, [&](const QString &) {
            ++listed;
            // The only volume is an empty optical folder, so OREUN/KORVELIN.RVX cannot be found on
            // it.
            return QList<UpdateSource> { Volume(empty.path(), true) };
        });
        window.show();
        const QByteArray songs = TestFiles::Bytes(r.drive.DataFile(u"KVL-CHT"_s));
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        Child<QPushButton>(window, u"OK"_s)->click();
        QCOMPARE(r.prompter().Last().text,
            u"Vous n'avez pas introduit le bon disque !\nLe dossier OREUN/KORVELIN.RVX est introuvable."_s);
        QCOMPARE(r.prompter().Last().icon, PromptIcon::Information);
        QVERIFY(window.isVisible());
        // Two lister calls, against one in loadsBoxesAndDrives where the window was never shown or
        // run.
        QCOMPARE(listed, 2);
        // The songs file is byte-identical afterwards, so the wrong disk wrote nothing.
        QCOMPARE(TestFiles::Bytes(r.drive.DataFile(u"KVL-CHT"_s)), songs);
        QCOMPARE(r.app().session.database.Counts().SongCount, 1);
    }

    void diskettesAreAskedFor()
    {
        Run r;
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        MAJ_BdDonnees window(r.app(), nullptr, [&](const QString &) {
            // A removable, non-optical volume makes the window ask for numbered diskettes.
            return QList<UpdateSource> { Volume(media.path(), false, true) };
        });
        window.show();
        // Three answers are queued: two diskette prompts and the closing message. A count of
        // exactly 3 shown prompts rules out any extra ones.
        for (int i = 0; i < 3; ++i)
            r.prompter().AnswerMessage(PromptAnswer::Ok);
        Child<QPushButton>(window, u"OK"_s)->click();
        QCOMPARE(r.prompter().shown.size(), 3);
        QCOMPARE(r.prompter().shown[0].text, u"Introduire la disquette de mise à jour N° 1"_s);
        QCOMPARE(r.prompter().shown[0].icon, PromptIcon::Warning);
        QCOMPARE(r.prompter().shown[1].text, u"Introduire la disquette de mise à jour N° 2"_s);
        QCOMPARE(r.app().session.database.Counts().SongCount, 2);
    }

    void exportWindow()
    {
        Run r;
        Format_Texte window(r.app());
        window.show();
        QCOMPARE(window.windowTitle(), u"Transfert au format texte"_s);
        auto *list = Child<QListWidget>(window, u"Liste"_s);
        auto *name = Child<QLabel>(window, u"NomFichier"_s);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->currentItem()->text(), u"Chants"_s);
        const QString songs = QDir::toNativeSeparators(r.Documents() + u"/Chants.TXT"_s);
        // The label shows the target file's full native path in the documents folder, and it
        // follows the current row.
        QCOMPARE(name->text(), songs);

        Child<QPushButton>(window, u"OK"_s)->click();
        // The export is tab-separated, with a header row first.
        QVERIFY(TestFiles::Bytes(r.Documents() + u"/Chants.TXT"_s).startsWith("Numero-Base\t"));

        list->setCurrentRow(0);
        QCOMPARE(name->text(), QDir::toNativeSeparators(r.Documents() + u"/Copyrights.TXT"_s));
        // A double-click exports the same way the OK button does.
        emit list->itemDoubleClicked(list->item(0));
        QVERIFY(TestFiles::Bytes(r.Documents() + u"/Copyrights.TXT"_s).startsWith("Code\tNom\t"));

        // A folder in the file's place: said, and the window stays.
        list->setCurrentRow(3);
        // A folder sitting at the file's path makes the write fail. Only this error message was
        // shown in the whole test, so the earlier exports raised no prompt.
        QDir().mkpath(r.Documents() + u"/Recueils.TXT"_s);
        r.prompter().AnswerMessage(PromptAnswer::Ok);
        Child<QPushButton>(window, u"OK"_s)->click();
        QCOMPARE(r.prompter().Last().icon, PromptIcon::Error);
        QVERIFY(r.prompter().Last().text.startsWith(u"Impossible d'écrire le fichier "_s
            + QDir::toNativeSeparators(r.Documents() + u"/Recueils.TXT"_s) + u" : "_s));
        QVERIFY(window.isVisible());
        QCOMPARE(r.prompter().shown.size(), 1);
    }

    void menuEntriesOpenTheWindows_data()
    {
        // Each row pairs a menu command with the objectName of the dialog it should open.
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("update") << Command::MiseAJour << u"MAJ_BdDonnees"_s;
        QTest::newRow("export") << Command::TransfertTexte << u"Format_Texte"_s;
    }

    void menuEntriesOpenTheWindows()
    {
        QFETCH(Command, command);
        QFETCH(QString, window);
        Run r;
        // Called for its side effect, so the main window exists before the command runs.
        r.run.Frame();
        QString opened;
        // The dialog runs modally, so router.Run blocks in its event loop. This zero-delay timer
        // fires inside that loop, records the modal's name and rejects it so Run returns. With no
        // modal, opened stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            opened = modal->objectName();
            static_cast<QDialog *>(modal)->reject();
        });
        QCOMPARE(r.app().router.Run(command), CommandRouter::Outcome::Done);
        QCOMPARE(opened, window);
    }
};

QTEST_MAIN(TestUpdateWindows)
#include "tst_update_windows.moc"
