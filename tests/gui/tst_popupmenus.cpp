// The shared popup menus: the song menu and its editing entries, the commands the projection and
// export menus hand back, adding a song to the personal list, and how a song grid offers
// the song menu and the viewer.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "platform/Grid.h"
#include "util/TextFile.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The eight entry names of the song menu, in the order the menu lists them. QCOMPARE on lists is
// order-sensitive, so the "nobody edits" row expects exactly this sequence back from Enabled().
const QStringList kSongEntries { u"Voir_Donnees"_s, u"Voir_Diapo"_s, u"Modifier"_s,
    u"Modifier_Texte"_s, u"Imprimer"_s, u"Chant_et_themes"_s, u"Chant_et_recueils"_s,
    u"Ajouter_ListePersonnalisee"_s };

// Every command of the song menu carried out by a stand-in that records it.
QList<Command> RegisterSongCommands(App &app, QList<Command> &ran)
{
    // Seven commands, one for each entry of kSongEntries except Ajouter_ListePersonnalisee.
    // addingToThePersonalList follows that entry through the list file instead.
    const QList<Command> commands { Command::Voir, Command::VoirDiapositive, Command::GererChants,
        Command::ModifierTexte, Command::ImprimerChant, Command::ChantEtThemes,
        Command::RecueilsEtChants };
    // Each handler captures c by value, so it appends its own command. It captures ran by
    // reference, so ran has to live as long as any menu choice can still run a handler.
    for (Command c : commands)
        app.router.SetHandler(c, [&ran, c] { ran.append(c); });
    return commands;
}

// Returns the names of the entries that were enabled while the menu was shown, in menu order.
// Separators are skipped even when flagged enabled, so the result compares straight against
// kSongEntries or a row's expected list.
QStringList Enabled(const ScriptedPrompter::Shown &menu)
{
    QStringList enabled;
    for (const auto &entry : menu.menu) {
        if (!entry.separator && entry.enabled)
            enabled.append(entry.name);
    }
    return enabled;
}

} // namespace

// Every test except addingToThePersonalList starts its own GuiApp over the shared m_drive, so no
// test sees another's session state. That one test builds its own drive because it writes and
// reads back the personal list file.
class TestPopUpMenus : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

private slots:
    // Runs once before all tests. The two songs go in in this order, so GRÂCE is song 2, as the
    // "GRÂCE ... 2" line that addingToThePersonalList expects for the same order shows.
    void initTestCase()
    {
        m_drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Auteur A"_s, u"Sol"_s));
        m_drive.AddSong(FixtureDrive::Song(u"GRÂCE"_s, u"Auteur G"_s, u"Ré mineur"_s));
    }

    // EditingWindowCount is written straight into the shared state. With one editing window, only
    // the three viewing entries stay enabled in the shown menu and the other five are greyed.
    void songMenuWhileEditing_data()
    {
        QTest::addColumn<int>("editing");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("nobody edits") << 0 << kSongEntries;
        QTest::newRow("the lyrics editor edits")
            << 1 << QStringList { u"Voir_Donnees"_s, u"Voir_Diapo"_s, u"Imprimer"_s };
    }

    // The menu is dismissed with an empty scripted choice, so no command runs. The test checks the
    // prompter's snapshot taken while the menu was open, then the live actions afterwards, which
    // are all enabled again: the greying lasts only while the menu is shown.
    void songMenuWhileEditing()
    {
        QFETCH(int, editing);
        QFETCH(QStringList, enabled);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        QList<Command> ran;
        RegisterSongCommands(app, ran);
        app.session.shared.EditingWindowCount = editing;
        // Set beforehand so the test can see that showing the menu for song 2 empties it while
        // storing 2 as ContextSongNumber.
        app.session.shared.ContextReference = u"CHR 4"_s;
        // The prompter answers the next menu with this scripted choice, so it has to be queued
        // before ShowSongMenu asks for it.
        run.prompter().ChooseMenuEntry({});
        app.Popups().ShowSongMenu(2, {});

        const ScriptedPrompter::Shown &menu = run.prompter().Last();
        QCOMPARE(menu.kind, ScriptedPrompter::Kind::Menu);
        QCOMPARE(Enabled(menu), enabled);
        // Voir_Donnees stays the default entry whatever the editing count.
        QVERIFY(menu.Entry(u"Voir_Donnees"_s)->isDefault);
        // The "&" marks "p" as the entry's keyboard shortcut.
        QCOMPARE(menu.Entry(u"Ajouter_ListePersonnalisee"_s)->text,
            u"Ajouter à la liste &personnalisée"_s);
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(2));
        QVERIFY(app.session.shared.ContextReference.isEmpty());
        for (const QString &name : kSongEntries)
            QVERIFY2(app.Popups().Entry(name)->isEnabled(), qPrintable(name));
        // An empty choice runs no command, not even the default entry's.
        QVERIFY(ran.isEmpty());
    }

    // The last row picks Imprimer with song number 0, and the entry then runs no command at all.
    void songMenuEntriesRunTheirCommand_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint16>("song");
        QTest::addColumn<QList<Command>>("ran");
        QTest::newRow("viewer") << u"Voir_Donnees"_s << qint16(1) << QList { Command::Voir };
        QTest::newRow("projection")
            << u"Voir_Diapo"_s << qint16(1) << QList { Command::VoirDiapositive };
        QTest::newRow("songbooks")
            << u"Chant_et_recueils"_s << qint16(2) << QList { Command::RecueilsEtChants };
        QTest::newRow("printout") << u"Imprimer"_s << qint16(2) << QList { Command::ImprimerChant };
        QTest::newRow("printout without a song") << u"Imprimer"_s << qint16(0) << QList<Command> {};
    }

    // Each row queues one entry choice, shows the menu for the row's song and expects exactly the
    // listed commands. A row passes only if the entry runs its own command once and nothing else.
    void songMenuEntriesRunTheirCommand()
    {
        QFETCH(QString, entry);
        QFETCH(qint16, song);
        QFETCH(QList<Command>, ran);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        QList<Command> commands;
        RegisterSongCommands(run.app(), commands);
        run.prompter().ChooseMenuEntry(entry);
        run.app().Popups().ShowSongMenu(song, {});
        QCOMPARE(commands, ran);
    }

    // List entries carry their position, counted from 1: Liste_3 gives ListEntry with entry 3.
    // Every other command leaves entry at 0, and an empty choice yields Kind::None. Kinds are
    // stored and compared as int.
    void projectionMenuHandsBackItsCommand_data()
    {
        using Kind = ProjectionCommand::Kind;
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("listEntry");
        QTest::newRow("third song of the list") << u"Liste_3"_s << int(Kind::ListEntry) << 3;
        QTest::newRow("first song") << u"Liste_1"_s << int(Kind::ListEntry) << 1;
        QTest::newRow("next") << u"Suivant"_s << int(Kind::Next) << 0;
        QTest::newRow("previous") << u"Precedent"_s << int(Kind::Previous) << 0;
        QTest::newRow("other") << u"Autre"_s << int(Kind::Other) << 0;
        QTest::newRow("blank") << u"Effacer"_s << int(Kind::Erase) << 0;
        QTest::newRow("redraw") << u"Reafficher"_s << int(Kind::Redraw) << 0;
        QTest::newRow("configure") << u"Configurer"_s << int(Kind::Configure) << 0;
        QTest::newRow("song settings") << u"ConfigurationChant"_s << int(Kind::SongSettings) << 0;
        QTest::newRow("dismissed") << QString() << int(Kind::None) << 0;
    }

    void projectionMenuHandsBackItsCommand()
    {
        QFETCH(QString, entry);
        QFETCH(int, kind);
        QFETCH(int, listEntry);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        Feuille_PopUpMenus &popups = run.app().Popups();
        // Three songs give the entries Liste_1 to Liste_3 that the rows choose from.
        popups.SetProjectionEntries({ u"AMOUR"_s, u"GRÂCE"_s, u"PAIX"_s });
        run.prompter().ChooseMenuEntry(entry);
        const ProjectionCommand chosen = popups.ShowProjectionMenu({});
        QCOMPARE(int(chosen.kind), kind);
        QCOMPARE(chosen.entry, listEntry);
    }

    // Each export entry maps to one ExportCommand, and a dismissed menu gives ExportCommand::None.
    void exportMenuHandsBackItsCommand_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("command");
        QTest::newRow("pdf") << u"ExporterPDF"_s << int(ExportCommand::Pdf);
        QTest::newRow("print") << u"ImprimerPDF"_s << int(ExportCommand::Print);
        QTest::newRow("dismissed") << QString() << int(ExportCommand::None);
    }

    void exportMenuHandsBackItsCommand()
    {
        QFETCH(QString, entry);
        QFETCH(int, command);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        run.prompter().ChooseMenuEntry(entry);
        // ShowExportMenu hands the chosen command back rather than running it.
        QCOMPARE(int(run.app().Popups().ShowExportMenu({})), command);
    }

    // A second SetProjectionEntries call replaces the first list as a whole, so the menu never
    // keeps entries beyond the new list's length.
    void projectionEntriesFollowTheList()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        Feuille_PopUpMenus &popups = run.app().Popups();
        popups.SetProjectionEntries({ u"AMOUR"_s, u"GRÂCE"_s, u"PAIX"_s });
        // A shorter list replaces the entries: the last one is the second.
        popups.SetProjectionEntries({ u"AMOUR"_s, u"PAIX"_s });
        // Entry returns null for a name the menu no longer holds.
        QVERIFY(!popups.Entry(u"Liste_3"_s));
        run.prompter().ChooseMenuEntry(u"Liste_2"_s);
        QCOMPARE(popups.ShowProjectionMenu({}),
            (ProjectionCommand { ProjectionCommand::Kind::ListEntry, 2 }));
        // Entry 0 only marks the place of the list: it is never shown.
        QVERIFY(!popups.Entry(u"Liste_0"_s)->isVisible());
        // The first list song, AMOUR, is the menu's second action, so one action comes before the
        // list songs.
        QCOMPARE(popups.ProjectionMenu().actions().value(1)->text(), u"AMOUR"_s);
    }

    // Every row starts from the file's single line. Only Yes appends the song's line: the third
    // value given to FixtureDrive::Song, the title with the author, and the number, joined by
    // tabs. No and Cancel leave the file as it was.
    void addingToThePersonalList_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QStringList>("expected");
        const QString before = u"\tCHANT LIBRE\t"_s;
        QTest::newRow("yes") << PromptAnswer::Yes
                             << QStringList { before, u"Ré mineur\tGRÂCE      (Auteur G)\t2"_s };
        QTest::newRow("no") << PromptAnswer::No << QStringList { before };
        QTest::newRow("cancel") << PromptAnswer::Cancel << QStringList { before };
    }

    // Builds its own drive because the test writes the KVL-REUN list file and reads it back
    // afterwards.
    void addingToThePersonalList()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(QStringList, expected);
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Auteur A"_s, u"Sol"_s));
        drive.AddSong(FixtureDrive::Song(u"GRÂCE"_s, u"Auteur G"_s, u"Ré mineur"_s));
        const QString list = drive.DataFile(u"KVL-REUN"_s);
        drive.WriteText(list, { u"\tCHANT LIBRE\t"_s });
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        // The list title appears in the question's caption, "Liste personnalisée [CULTE DU 12]".
        app.session.listSettings.ListTitle = u"CULTE DU 12"_s;
        // Set up before the menu is shown so the emission during ShowSongMenu is counted.
        QSignalSpy reload(&app, &App::personalListChanged);
        // Two answers are queued in order: the menu uses the first, and the question that follows
        // it uses the second.
        run.prompter().ChooseMenuEntry(u"Ajouter_ListePersonnalisee"_s);
        run.prompter().AnswerMessage(answer);
        app.Popups().ShowSongMenu(2, {});

        // The question is the last prompt shown, after the menu. Its text puts "Ajouter" and the
        // song's line on two lines joined by "\r\n".
        const ScriptedPrompter::Shown &question = run.prompter().Last();
        QCOMPARE(question.text, u"Ajouter\r\nGRÂCE      (Auteur G)\t2"_s);
        QCOMPARE(question.caption, u"Liste personnalisée [CULTE DU 12]"_s);
        QCOMPARE(question.buttons, PromptButtons::YesNoCancel);
        QCOMPARE(question.icon, PromptIcon::Question);
        QCOMPARE(*TextFile::ReadLines(list), expected);
        // The signal fires exactly once in every row, including No and Cancel, where the file is
        // unchanged.
        QCOMPARE(reload.count(), 1);
    }

    // A right-click on a row shows the song menu for that row's song. A double-click runs
    // Command::Voir directly, with no menu, and also sets the context song.
    void songGridOffersTheMenuAndTheViewer()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        QList<Command> ran;
        RegisterSongCommands(app, ran);
        Grid grid;
        grid.SetColumns({ u"Titre"_s, u"N°"_s });
        grid.AddRow(u"AMOUR\t1"_s);
        grid.AddRow(u"GRÂCE\t2"_s);
        // The song number is read from column 1, where the second row holds "2"; column 0 holds
        // the title.
        SongGridMenus::Attach(app, grid, 1);
        // The grid has to be shown and exposed so visualItemRect returns real viewport coordinates
        // and the mouse events land on a row.
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The centre of the second row's title cell. Clicking there still yields song 2, so the
        // click does not have to hit the number cell.
        const QPoint second = grid.visualItemRect(grid.item(1, 0)).center();

        // Empty choice: the menu is shown and dismissed, leaving only its effect on
        // ContextSongNumber.
        run.prompter().ChooseMenuEntry({});
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, second);
        QCOMPARE(run.prompter().Last().kind, ScriptedPrompter::Kind::Menu);
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(2));

        // Reset so the double click is seen setting it again.
        app.session.shared.ContextSongNumber = 0;
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second);
        // Only Voir has run; the dismissed right-click menu ran nothing.
        QCOMPARE(ran, QList { Command::Voir });
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(2));
    }
};

QTEST_MAIN(TestPopUpMenus)
#include "tst_popupmenus.moc"
