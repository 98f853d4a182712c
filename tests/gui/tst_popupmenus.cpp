// The shared popup menus: the song menu and its editing entries, the command strings of the
// projection and export menus, adding a song to the personal list, and how a song grid offers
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

const QStringList kSongEntries { u"Voir_Donnees"_s, u"Voir_Diapo"_s, u"Modifier"_s,
    u"Modifier_Texte"_s, u"Imprimer"_s, u"Chant_et_themes"_s, u"Chant_et_recueils"_s,
    u"Ajouter_ListePersonnalisee"_s };

// Every command of the song menu carried out by a stand-in that records it.
QList<Command> RegisterSongCommands(App &app, QList<Command> &ran)
{
    const QList<Command> commands { Command::Voir, Command::VoirDiapositive, Command::GererChants,
        Command::ModifierTexte, Command::ImprimerChant, Command::ChantEtThemes,
        Command::RecueilsEtChants };
    for (Command c : commands)
        app.router.SetHandler(c, [&ran, c] { ran.append(c); });
    return commands;
}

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

class TestPopUpMenus : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

private slots:
    void initTestCase()
    {
        m_drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Auteur A"_s, u"Sol"_s));
        m_drive.AddSong(FixtureDrive::Song(u"GRÂCE"_s, u"Auteur G"_s, u"Ré mineur"_s));
    }

    void songMenuWhileEditing_data()
    {
        QTest::addColumn<int>("editing");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("nobody edits") << 0 << kSongEntries;
        QTest::newRow("the lyrics editor edits")
            << 1 << QStringList { u"Voir_Donnees"_s, u"Voir_Diapo"_s, u"Imprimer"_s };
    }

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
        app.session.shared.ContextReference = u"CHR 4"_s;
        run.prompter().ChooseMenuEntry({});
        app.Popups().ShowSongMenu(2, {});

        const ScriptedPrompter::Shown &menu = run.prompter().Last();
        QCOMPARE(menu.kind, ScriptedPrompter::Kind::Menu);
        QCOMPARE(Enabled(menu), enabled);
        QVERIFY(menu.Entry(u"Voir_Donnees"_s)->isDefault);
        QCOMPARE(menu.Entry(u"Ajouter_ListePersonnalisee"_s)->text,
            u"Ajouter à la liste &personnalisée"_s);
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(2));
        QVERIFY(app.session.shared.ContextReference.isEmpty());
        for (const QString &name : kSongEntries)
            QVERIFY2(app.Popups().Entry(name)->isEnabled(), qPrintable(name));
        QVERIFY(ran.isEmpty());
    }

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

    void projectionAndExportMenusLeaveACommand_data()
    {
        QTest::addColumn<bool>("projection");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("command");
        QTest::newRow("third song of the list") << true << u"Liste_3"_s << u"03"_s;
        QTest::newRow("first song") << true << u"Liste_1"_s << u"01"_s;
        QTest::newRow("next") << true << u"Suivant"_s << u"<S>"_s;
        QTest::newRow("previous") << true << u"Precedent"_s << u"<P>"_s;
        QTest::newRow("other") << true << u"Autre"_s << u"<A>"_s;
        QTest::newRow("blank") << true << u"Effacer"_s << u"<E>"_s;
        QTest::newRow("redraw") << true << u"Reafficher"_s << u"<R>"_s;
        QTest::newRow("configure") << true << u"Configurer"_s << u"<C>"_s;
        QTest::newRow("song settings") << true << u"ConfigurationChant"_s << u"<CC>"_s;
        QTest::newRow("dismissed") << true << QString() << QString();
        QTest::newRow("pdf") << false << u"ExporterPDF"_s << u"<P>"_s;
        QTest::newRow("print") << false << u"ImprimerPDF"_s << u"<I>"_s;
    }

    void projectionAndExportMenusLeaveACommand()
    {
        QFETCH(bool, projection);
        QFETCH(QString, entry);
        QFETCH(QString, command);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        Feuille_PopUpMenus &popups = run.app().Popups();
        popups.SetProjectionEntries({ u"AMOUR"_s, u"GRÂCE"_s, u"PAIX"_s });
        run.app().session.shared.PendingCommand = u"<X>"_s;
        run.prompter().ChooseMenuEntry(entry);
        const QString chosen
            = projection ? popups.ShowProjectionMenu({}) : popups.ShowExportMenu({});
        QCOMPARE(chosen, command);
        QVERIFY(run.app().session.shared.PendingCommand.isEmpty());
    }

    void projectionEntryLeavesItsNumber()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        Feuille_PopUpMenus &popups = run.app().Popups();
        popups.SetProjectionEntries({ u"AMOUR"_s, u"GRÂCE"_s, u"PAIX"_s });
        popups.Entry(u"Liste_3"_s)->trigger();
        QCOMPARE(run.app().session.shared.PendingCommand, u"03"_s);
        // Entry 0 only marks the place of the list: it is never shown.
        QVERIFY(!popups.Entry(u"Liste_0"_s)->isVisible());
        QCOMPARE(popups.ProjectionMenu().actions().value(1)->text(), u"AMOUR"_s);
    }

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
        app.session.listSettings.ListTitle = u"CULTE DU 12"_s;
        QSignalSpy reload(&app, &App::personalListChanged);
        run.prompter().ChooseMenuEntry(u"Ajouter_ListePersonnalisee"_s);
        run.prompter().AnswerMessage(answer);
        app.Popups().ShowSongMenu(2, {});

        const ScriptedPrompter::Shown &question = run.prompter().Last();
        QCOMPARE(question.text, u"Ajouter\r\nGRÂCE      (Auteur G)\t2"_s);
        QCOMPARE(question.caption, u"Liste personnalisée [CULTE DU 12]"_s);
        QCOMPARE(question.buttons, PromptButtons::YesNoCancel);
        QCOMPARE(question.icon, PromptIcon::Question);
        QCOMPARE(*TextFile::ReadLines(list), expected);
        QCOMPARE(reload.count(), 1);
    }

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
        SongGridMenus::Attach(app, grid, 1);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QPoint second = grid.visualItemRect(grid.item(1, 0)).center();

        run.prompter().ChooseMenuEntry({});
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, second);
        QCOMPARE(run.prompter().Last().kind, ScriptedPrompter::Kind::Menu);
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(2));

        app.session.shared.ContextSongNumber = 0;
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(ran, QList { Command::Voir });
        QCOMPARE(app.session.shared.ContextSongNumber, qint16(2));
    }
};

QTEST_MAIN(TestPopUpMenus)
#include "tst_popupmenus.moc"
