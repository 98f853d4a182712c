// The frame: its menus and shortcuts, the rules that protect the database while a window edits,
// one instance per child window, "&Tout fermer", quitting with the settings saved, the warning
// window and the two maintenance commands that work on the whole database.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "GuiKeys.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindow.h"
#include "app/MainToolbar.h"
#include "app/MenuTree.h"
#include "app/MenusMDI.h"
#include "app/ProgramSetup.h"
#include "indexes/IndexRebuild.h"
#include "records/GestionRecord.h"
#include "util/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// A child window standing for the song windows to come: it reads the song handed to it when it
// is activated.
class SongWindow : public QWidget, public ChildWindow
{
public:
    explicit SongWindow(App &app)
        : m_app(app)
    { }

    // Takes the context song number and sets it back to 0. A later activation with no new number
    // then reads 0, and the test can check that the shared value was used up.
    void Activated() override
    {
        ++activations;
        received = m_app.session.shared.ContextSongNumber;
        m_app.session.shared.ContextSongNumber = 0;
    }

    // Counts every call to Activated, so a second Run can be shown to reuse and reactivate the
    // same window.
    int activations = 0;
    // Starts at -1, so a window that was never activated is told apart from one handed song 0.
    qint16 received = -1;

private:
    App &m_app;
};

// Answers the folder-code dialog once it is up: the code typed, then OK or "&Annuler".
void AnswerFolderDialog(const QString &code, bool cancel)
{
    // A zero-delay single shot runs once events are processed, which includes the dialog's own
    // modal loop after the menu entry is triggered. Only a visible top-level widget named
    // ChoixSuffixe is answered, and its box is cleared before typing, so any earlier text does not
    // stay in the code.
    QTimer::singleShot(0, [code, cancel] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != u"ChoixSuffixe"_s || !w->isVisible())
                continue;
            auto *box = w->findChild<QLineEdit *>(u"Suffixe"_s);
            box->clear();
            GuiKeys::Type(box, code);
            w->findChild<QPushButton *>(cancel ? u"Quitter"_s : u"OK"_s)->click();
        }
    });
}

// Counts visible sub-windows, the disabled warning window included;
// toutFermerClosesEveryChildUnlessEditing expects 3 for two opened windows plus the warning.
int OpenChildren(const MenusMDI &frame)
{
    int open = 0;
    for (const QMdiSubWindow *sub : frame.Area()->subWindowList())
        open += sub->isVisible() ? 1 : 0;
    return open;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

private slots:
    // These two songs go on the shared drive. Each test that uses m_drive builds its own GuiApp
    // over it.
    void initTestCase()
    {
        m_drive.AddSong(FixtureDrive::Song(u"ZÈLE"_s, u"Auteur Z"_s, u"Ré"_s));
        m_drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Auteur A"_s, u"Sol"_s));
    }

    // Each row gives a command, its menu caption with the "&" mnemonic, and its shortcut as
    // key-sequence text. An empty text means the entry has no shortcut.
    void menuEntriesAndShortcuts_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("F8") << Command::Configuration << u"&Configuration"_s << u"F8"_s;
        QTest::newRow("F3") << Command::Voir << u"&Voir"_s << u"F3"_s;
        QTest::newRow("F2") << Command::VoirDiapositive << u"Voir (&Diapositive)"_s << u"F2"_s;
        QTest::newRow("Shift+F3") << Command::GererChants << u"&Gérer les chants"_s
                                  << u"Shift+F3"_s;
        QTest::newRow("Ctrl+Shift+F3")
            << Command::ModifierTexte << u"&Modifier le texte d'un chant"_s << u"Ctrl+Shift+F3"_s;
        QTest::newRow("F4") << Command::Imprimer << u"&Imprimer"_s << u"F4"_s;
        QTest::newRow("Ctrl+T") << Command::ChercherTitre << u"Un chant par son &titre"_s
                                << u"Ctrl+T"_s;
        QTest::newRow("Ctrl+A") << Command::ChercherAuteur << u"Un chant par son &auteur"_s
                                << u"Ctrl+A"_s;
        QTest::newRow("F5") << Command::ChantsTrouves << u"&Liste des chants trouvés"_s << u"F5"_s;
        QTest::newRow("Shift+F4") << Command::ImprimerChantsTrouves
                                  << u"&Imprimer les chants trouvés"_s << u"Shift+F4"_s;
        QTest::newRow("Ctrl+P") << Command::ListesPersonnalisees << u"Listes &personnalisées"_s
                                << u"Ctrl+P"_s;
        QTest::newRow("F9") << Command::RecueilsEtChants << u"&Recueils et chants"_s << u"F9"_s;
        QTest::newRow("Shift+F1") << Command::APropos << u"&A propos de Cantrelo 2007"_s
                                  << u"Shift+F1"_s;
        QTest::newRow("web page") << Command::SurInternet << u"Cantrelo 2007 sur Internet"_s
                                  << QString();
        QTest::newRow("songbook songs")
            << Command::ChantsRecueil << u"Voir /&Imprimer les chants d'un recueil "_s << QString();
    }

    void menuEntriesAndShortcuts()
    {
        QFETCH(Command, command);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        const QAction *action = run.Frame().Menus().Action(command);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    // The first loop lists commands that must be available at start. The second checks that each
    // action numbered from 0 up to APropos exists and that its enabled state follows the router's
    // availability.
    void entriesEnabledOnlyWhenTheirWindowExists()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        CommandRouter &router = run.app().router;
        MenusMDI &frame = run.Frame();
        for (Command ready : { Command::ChoixDossier, Command::Indexation, Command::EspaceDisque,
                 Command::Sauvegarder, Command::Restaurer, Command::Quitter, Command::Cascade,
                 Command::ToutFermer, Command::EtatBase, Command::SurInternet, Command::APropos })
            QVERIFY2(router.IsAvailable(ready), qPrintable(NameOf(ready)));
        for (int c = 0; c <= int(Command::APropos); ++c) {
            const QAction *action = frame.Menus().Action(Command(c));
            QVERIFY2(action, qPrintable(NameOf(Command(c))));
            QCOMPARE(action->isEnabled(), router.IsAvailable(Command(c)));
        }

        // A window not built yet: its entry and its toolbar button stay disabled until then.
        QToolButton *voir = frame.Toolbar().Button(u"CmdVoir"_s);
        QCOMPARE(voir->toolTip(), u"Voir un chant"_s);
        // Removing the handler disables the menu entry and also the CmdVoir toolbar button, while
        // Sortir stays enabled. Run reports Unavailable instead of running anything. Setting a
        // handler again enables both.
        router.RemoveHandler(Command::VoirDiapositive);
        QVERIFY(!frame.Menus().Action(Command::VoirDiapositive)->isEnabled());
        QVERIFY(!voir->isEnabled());
        QVERIFY(frame.Toolbar().Button(u"Sortir"_s)->isEnabled());
        QCOMPARE(router.Run(Command::VoirDiapositive), CommandRouter::Outcome::Unavailable);
        router.SetHandler(Command::VoirDiapositive, [] {});
        QVERIFY(frame.Menus().Action(Command::VoirDiapositive)->isEnabled());
        QVERIFY(voir->isEnabled());
    }

    // Each row is a command refused while a window edits. closesAll tells whether the command,
    // once run, closes every child window, the warning window included; GererChants runs but
    // leaves them open.
    void databaseWideCommandsRefusedWhileEditing_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("closesAll");
        for (Command c : { Command::ChoixDossier, Command::MiseAJour, Command::Indexation,
                 Command::EspaceDisque, Command::Configuration, Command::Quitter,
                 Command::GererRecueils, Command::GererThemes })
            QTest::newRow(qPrintable(NameOf(c))) << c << true;
        QTest::newRow("GererChants") << Command::GererChants << false;
    }

    void databaseWideCommandsRefusedWhileEditing()
    {
        QFETCH(Command, command);
        QFETCH(bool, closesAll);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        int runs = 0;
        app.router.SetHandler(command, [&runs] { ++runs; });
        app.router.SetChildWindow(
            Command::Voir, u"VoirChant"_s, [&app] { return new SongWindow(app); });
        app.router.Run(Command::Voir);
        const int open = OpenChildren(frame);

        // A nonzero editing count blocks the command: its handler does not run, and no window is
        // closed.
        app.session.shared.EditingWindowCount = 1;
        frame.Menus().Action(command)->trigger();
        QCOMPARE(runs, 0);
        QCOMPARE(OpenChildren(frame), open);

        app.session.shared.EditingWindowCount = 0;
        frame.Menus().Action(command)->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(OpenChildren(frame), closesAll ? 0 : open);
    }

    // The F8 key goes through the same refusal as the menu entry. The frame is activated first so
    // the key reaches its shortcut.
    void f8RefusedWhileEditing()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        int runs = 0;
        run.app().router.SetHandler(Command::Configuration, [&runs] { ++runs; });
        run.app().session.shared.EditingWindowCount = 2;
        QTest::keyClick(&frame, Qt::Key_F8);
        QCOMPARE(runs, 0);
        run.app().session.shared.EditingWindowCount = 0;
        QTest::keyClick(&frame, Qt::Key_F8);
        QCOMPARE(runs, 1);
    }

    // A second Run finds the existing VoirChant window instead of calling the factory again. It
    // reactivates that window, which reads the new context number, and makes its sub-window the
    // active one.
    void oneInstancePerChildWindowReadingTheContext()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        SongWindow *made = nullptr;
        app.router.SetChildWindow(
            Command::Voir, u"VoirChant"_s, [&] { return made = new SongWindow(app); });
        app.session.shared.ContextSongNumber = 2;
        app.router.Run(Command::Voir);
        QVERIFY(made);
        QCOMPARE(made->received, qint16(2));
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(0));

        SongWindow *first = made;
        app.session.shared.ContextSongNumber = 1;
        app.router.Run(Command::Voir);
        QCOMPARE(made, first);
        QCOMPARE(first->received, qint16(1));
        QCOMPARE(first->activations, 2);
        QCOMPARE(frame.Area()->activeSubWindow()->widget(), first);
    }

    // ToutFermer is ignored while the editing count is 1. At 0 it closes all three windows, the
    // warning window too, which the frame brings back on its next resize.
    void toutFermerClosesEveryChildUnlessEditing()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        app.router.SetChildWindow(
            Command::Voir, u"VoirChant"_s, [&app] { return new SongWindow(app); });
        app.router.Run(Command::Voir);
        app.router.Run(Command::APropos);
        QCOMPARE(OpenChildren(frame), 3); // with the warning window

        app.session.shared.EditingWindowCount = 1;
        frame.Menus().Action(Command::ToutFermer)->trigger();
        QCOMPARE(OpenChildren(frame), 3);
        app.session.shared.EditingWindowCount = 0;
        frame.Menus().Action(Command::ToutFermer)->trigger();
        QCOMPARE(OpenChildren(frame), 0);
        // The next resize brings the warning window back.
        frame.resize(1200, 780);
        QCoreApplication::processEvents();
        QVERIFY(app.children.Find(u"Avertissement"_s));
    }

    // Each row gives the code typed, whether the dialog is cancelled, the answer to the question
    // asked on cancel, the folder code expected afterwards and whether the frame stays open. The
    // typed "abc" becomes code "ABC". Cancelling and answering No keeps "RVX"; answering Yes
    // closes the frame.
    void choosingAnotherFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<PromptAnswer>("quitAnswer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("frameOpen");
        QTest::newRow("another database")
            << u"abc"_s << false << PromptAnswer::No << u"ABC"_s << true;
        QTest::newRow("cancelled") << u"abc"_s << true << PromptAnswer::No << u"RVX"_s << true;
        QTest::newRow("quit") << u"abc"_s << true << PromptAnswer::Yes << u"RVX"_s << false;
    }

    void choosingAnotherFolder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(PromptAnswer, quitAnswer);
        QFETCH(QString, code);
        QFETCH(bool, frameOpen);
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s));
        // A second database folder, suffixed ABC, holds a general record that names its supplier;
        // the frame title must show that name once the folder is chosen.
        const QString abc = drive.Drive() + u"/Oreun/Korvelin.ABC"_s;
        QDir().mkpath(abc);
        GestionRecord general;
        general.SupplierName = u"Église ABC"_s;
        QFile gest(abc + u"/KVG-GEST.ABC"_s);
        QVERIFY(gest.open(QIODevice::WriteOnly));
        gest.write(general.ToBytes());
        gest.close();

        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        if (cancel)
            run.prompter().AnswerMessage(quitAnswer);
        AnswerFolderDialog(typed, cancel);
        frame.Menus().Action(Command::ChoixDossier)->trigger();
        QCOMPARE(app.session.folders.FolderCode(), code);
        QCOMPARE(frame.isVisible(), frameOpen);
        if (!frameOpen) {
            // Closing the frame by the quit answer has written the settings file, expected to hold
            // 8 lines.
            QCOMPARE(TextFile::ReadLines(drive.Drive() + u"/Oreun/CntrlRvx.99"_s)->size(), 8);
            return;
        }
        const bool other = code == u"ABC"_s;
        // The ABC folder has no songs, while the first database holds the one song added above.
        QCOMPARE(app.session.database.Counts().SongCount, qint16(other ? 0 : 1));
        QCOMPARE(frame.windowTitle(),
            other ? u"Cantrelo 2007 [Église ABC]"_s : u"Cantrelo 2007 [Fournisseur d'essai]"_s);
        // After the choice, the lyrics folder for the active code exists as a directory.
        QVERIFY(QFileInfo(drive.Drive() + u"/Oreun/Kvl-Txt."_s + code).isDir());
    }

    void windowMenuListsTheOpenWindows()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        app.router.SetChildWindow(Command::Voir, u"VoirChant"_s, [&app] {
            auto *w = new SongWindow(app);
            w->setWindowTitle(u"Voir un chant"_s);
            return w;
        });
        app.router.Run(Command::Voir);
        // aboutToShow rebuilds the window list: cascade, close all, a separator with empty text,
        // then a numbered entry for each window offered. The entry of the active window is
        // checked.
        QMenu *menu = frame.Menus().Menu(u"mnuFenetres"_s);
        emit menu->aboutToShow();
        QStringList captions;
        for (const QAction *a : menu->actions())
            captions.append(a->text());
        // The disabled warning window is not offered.
        QCOMPARE(captions,
            (QStringList {
                u"En &cascade"_s, u"&Tout fermer"_s, QString(), u"&1 Voir un chant"_s }));
        QVERIFY(menu->actions().constLast()->isChecked());
    }

    // The warning sub-window is disabled and centred in the viewport both ways, within a pixel for
    // rounding.
    void warningWindowInTheMiddleOfTheFrame()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        QWidget *warning = run.app().children.Find(u"Avertissement"_s);
        QVERIFY(warning);
        QMdiSubWindow *sub = ChildWindows::SubWindowOf(warning);
        QVERIFY(!sub->isEnabled());
        const QPoint middle = frame.Area()->viewport()->rect().center();
        QVERIFY(qAbs(sub->geometry().center().x() - middle.x()) <= 1);
        QVERIFY(qAbs(sub->geometry().center().y() - middle.y()) <= 1);
    }

    void quitting()
    {
        FixtureDrive drive;
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        // The contract number is set here so that quitting can be shown to save it as the first
        // line of KVL-PLP.
        app.session.listSettings.ContractNumber = u"C-42"_s;
        const QString settingsFile = drive.Drive() + u"/Oreun/CntrlRvx.99"_s;

        // While a window edits, neither the close box nor the quit command closes the frame.
        app.session.shared.EditingWindowCount = 1;
        // close() returns false while the count is nonzero, and Sortir leaves the frame visible.
        // QFile::size gives 0 for a missing file as for an empty one, so nothing must have been
        // written.
        QVERIFY(!frame.close());
        frame.Toolbar().Button(u"Sortir"_s)->click();
        QVERIFY(frame.isVisible());
        QCOMPARE(QFile(settingsFile).size(), 0);

        app.session.shared.EditingWindowCount = 0;
        frame.Menus().Action(Command::Quitter)->trigger();
        QVERIFY(!frame.isVisible());
        QCOMPARE(TextFile::ReadLines(settingsFile)->size(), 8);
        QCOMPARE(TextFile::ReadLines(drive.DataFile(u"KVL-PLP"_s))->value(0), u"C-42"_s);
    }

    // The indexation rewrites the title order from the song records. ZÈLE is song 1 and AMOUR song
    // 2. The order written beforehand, read as two-byte song numbers with the low byte first, is 1
    // then 2; sorted on titles it must become 2 then 1.
    void rebuildingEveryIndex()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"ZÈLE"_s));
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s));
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        // A title order with the right count but stale content.
        run.app().session.database.CloseAllDataFiles();
        QFile order(drive.DataFile(u"KVL-OCHT"_s));
        QVERIFY(order.open(QIODevice::WriteOnly));
        order.write(QByteArray("\x01\x00\x02\x00", 4));
        order.close();
        IndexRebuild::OpenDatabase(run.app().session.database);
        frame.Menus().Action(Command::Indexation)->trigger();
        QVERIFY(order.open(QIODevice::ReadOnly));
        QCOMPARE(order.readAll(), QByteArray("\x02\x00\x01\x00", 4));
    }

    // A directory put where the key order belongs makes the rebuild unable to write it. The Ok
    // answer is queued for the message that follows. That message must be an error carrying the
    // CannotWrite text for this path, and the directory must be left in place.
    void rebuildThatCannotWriteAnIndexSaysSo()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s));
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        const QString keyOrder = drive.DataFile(u"KVL-OCLE"_s);
        QFile::remove(keyOrder);
        QDir().mkpath(keyOrder); // a folder where the key order belongs
        run.prompter().AnswerMessage(PromptAnswer::Ok);
        run.Frame().Menus().Action(Command::Indexation)->trigger();
        QCOMPARE(run.prompter().Last().icon, PromptIcon::Error);
        QCOMPARE(run.prompter().Last().text, FileResult::CannotWrite(keyOrder).Message());
        QVERIFY(QFileInfo(keyOrder).isDir());
    }

    // EspaceDisque packs the loose PRG1.TXT into the KVL-1CPR store: a header line starting with
    // "$$", then the text lines. The loose file is removed, and the toolbar progress bar is hidden
    // again once the work is done.
    void packingTheLyrics()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s));
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        const QString loose = drive.TextFolder() + u"/PRG1.TXT"_s;
        drive.WriteText(loose, { u"Première ligne"_s, u"Seconde ligne"_s });
        frame.Menus().Action(Command::EspaceDisque)->trigger();
        QVERIFY(!QFile::exists(loose));
        const QStringList store = *TextFile::ReadLines(drive.DataFile(u"KVL-1CPR"_s));
        QCOMPARE(store.value(1), u"Première ligne"_s);
        QVERIFY(store.value(0).startsWith(u"$$"_s));
        QVERIFY(frame.Toolbar().ProgressBar()->isHidden());
    }

    // Windows laid out by hand have no useful size hint: a plain cascade shrank them to their
    // title bars. Each keeps its opening size, within the frame from its cascaded place.
    void cascadeKeepsTheOpeningSizes()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        for (Command command : { Command::Voir, Command::GererChants, Command::ModifierTexte })
            app.router.Run(command);
        QCoreApplication::processEvents();
        std::map<QMdiSubWindow *, QSize> opening;
        // Only enabled sub-windows are recorded, so the disabled warning window is left out of the
        // opening sizes.
        for (QMdiSubWindow *sub : frame.Area()->subWindowList()) {
            if (sub->isEnabled()) // not the warning window
                opening[sub] = sub->size();
        }
        QCOMPARE(opening.size(), size_t(3));
        const QWidget *warning = ChildWindows::SubWindowOf(app.children.Find(u"Avertissement"_s));
        const QRect warningPlace = warning->geometry();
        frame.Menus().Action(Command::Cascade)->trigger();
        QCoreApplication::processEvents();
        const QRect room = frame.Area()->viewport()->rect();
        QSet<int> lefts;
        for (const auto &[sub, before] : opening) {
            // A window may shrink only to fit the room left from its cascaded corner. With a
            // 1000x700 room and a window at (60, 40) opened at 900x600, the bound is 940x660, so
            // the expected size stays 900x600.
            const QSize expected = before.boundedTo(room.size() - QSize(sub->x(), sub->y()));
            QVERIFY2(sub->width() >= expected.width() && sub->height() >= expected.height(),
                qPrintable(u"%1 shrank from %2x%3 to %4x%5"_s.arg(sub->widget()->objectName())
                               .arg(before.width())
                               .arg(before.height())
                               .arg(sub->width())
                               .arg(sub->height())));
            QVERIFY(room.contains(sub->geometry()));
            lefts.insert(sub->x());
        }
        // Three different left edges show the windows were stepped, not piled on one place. The
        // warning window must not move.
        QCOMPARE(lefts.size(), 3); // cascaded: one step apart
        QCOMPARE(warning->geometry(), warningPlace);
    }

    // The frame's caption is shown as composed: Qt appends the application's display name to
    // every caption when one is set.
    void captionsShownAsComposed()
    {
        // Apply sets the application-wide setup. The native window's title must then equal the
        // frame's own caption, with nothing appended.
        ProgramSetup::Apply(*qApp);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        QCOMPARE(frame.windowTitle(), u"Cantrelo 2007 [Fournisseur d'essai]"_s);
        QCOMPARE(frame.windowHandle()->title(), frame.windowTitle());
        // Without a display name of its own, Qt's follows the application name.
        const QString name = QCoreApplication::applicationName();
        // Changing the application name changes Qt's display name while none of its own is set.
        // The name is put back so later checks see the original.
        QCoreApplication::setApplicationName(u"Autre nom"_s);
        QCOMPARE(QGuiApplication::applicationDisplayName(), u"Autre nom"_s);
        QCoreApplication::setApplicationName(name);
        // Qt's own dialogs speak French.
        QVERIFY(ProgramSetup::InstallQtFrench(*qApp));
        QCOMPARE(QCoreApplication::translate("QColorDialog", "&Add to Custom Colors"),
            u"&Ajouter aux couleurs personnalisées"_s);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
