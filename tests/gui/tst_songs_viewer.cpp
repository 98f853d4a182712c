// The song viewer over a small database: the number box's rules, the labels, the songbook grid,
// refreshing on activation and the song popup menu of "&Autres options".

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "platform/Grid.h"
#include "songs/ModifierChant.h"
#include "songs/VoirChant.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each slot builds and starts its own SongsGuiFixture, so no test sees windows, prompts or files
// left by another; the static helper Show drives the viewer as a user would.
class TestSongsViewer : public QObject
{
    Q_OBJECT

    static void Show(VoirChant *viewer, const QString &entry)
    {
        // The entry goes into the NumeroChant box first and the Voir click comes second, so every
        // check after Show sees how the viewer reacted to that entry.
        SongsGuiFixture::Box(viewer, u"NumeroChant"_s)->setText(entry);
        SongsGuiFixture::Click(viewer, u"Voir"_s);
    }

private slots:
    // Leading zeros are dropped: the entry 0012 comes back in the box as 12, and CurrentSong
    // reports 12.
    void numberIsRewrittenAndShown()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *viewer = f.Open<VoirChant>();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), u"Voir un chant"_s);
        Show(viewer, u"0012"_s);
        QCOMPARE(SongsGuiFixture::Box(viewer, u"NumeroChant"_s)->text(), u"12"_s);
        QCOMPARE(viewer->CurrentSong(), 12);
        // A translated song: translations large, originals small.
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"TitreT1"_s), u"Douce nuit"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"TitreT2"_s), u"Sainte nuit"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"Titre1"_s), u"Chant 12"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"Titre2"_s), u"Heilige Nacht"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"Auteur1"_s), u"Auteur"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"CopyRight"_s),
            u"© 2012 Alpha/Beta\n1 rue X, Paris"_s);
        QCOMPARE(viewer->findChild<QPlainTextEdit *>(u"Texte"_s)->toPlainText(),
            u"Couplet du chant 12\nRefrain"_s);
        // Song 3 has no translation, so its own title moves up to the large TitreT1 label and
        // Titre1 is emptied rather than keeping song 12's text.
        Show(viewer, u"3"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"TitreT1"_s), u"Chant 3"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"Titre1"_s), QString());
    }

    // Three rejected entries: an empty box, 13 (one past the twelve songs the message names), and
    // CHR12, which lacks the blank that the working reference CHR 12 has.
    void wrongEntriesKeepTheDisplay_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty box") << QString() << u"Saisie incorrecte / Référence inexistante"_s;
        QTest::newRow("beyond the count")
            << u"13"_s << u"Un N° de Chant doit être compris entre 1 et 12"_s;
        QTest::newRow("reference without its blank")
            << u"CHR12"_s << u"Saisie incorrecte / Référence inexistante"_s;
    }

    // A rejected entry shows exactly one error message and sets CurrentSong to 0, yet song 4's
    // labels stay on screen and the focus returns to the box for another try.
    void wrongEntriesKeepTheDisplay()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *viewer = f.Open<VoirChant>(4);
        QCOMPARE(viewer->CurrentSong(), 4);
        // The Ok answer is queued before Show, so it is ready when the error message comes up
        // during the click.
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        Show(viewer, entry);
        QCOMPARE(f.prompter().shown.size(), 1);
        QCOMPARE(f.prompter().Last().text, message);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        // CurrentSong goes to 0 even though TitreT1 on the next line still shows song 4; the
        // number and the display are checked separately for that reason.
        QCOMPARE(viewer->CurrentSong(), 0);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"TitreT1"_s), u"Chant 4"_s);
        QVERIFY(SongsGuiFixture::Box(viewer, u"NumeroChant"_s)->hasFocus());
    }

    // Song 2 has no songbook, so the grid starts with no rows and is disabled; song 7 fills it and
    // enables it.
    void songbookRowsAndClick()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *viewer = f.Open<VoirChant>(2);
        auto *grid = viewer->findChild<Grid *>(u"ListeRecueils"_s);
        QCOMPARE(grid->RowCount(), 0);
        QVERIFY(!grid->isEnabled());

        Show(viewer, u"7"_s);
        QCOMPARE(grid->RowCount(), 2); // OLD is not in use
        QVERIFY(grid->isEnabled());
        QCOMPARE(grid->CellText(1, 1).trimmed(), u"Duo"_s);
        QCOMPARE(grid->CellText(0, 3), u"12"_s);
        // A row click only writes that songbook's reference into the box and shows nothing new:
        // TitreT1 still reads Chant 7.
        emit grid->rowClicked(1);
        QCOMPARE(SongsGuiFixture::Box(viewer, u"NumeroChant"_s)->text(), u"DUO 5"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"TitreT1"_s), u"Chant 7"_s);
        // Showing the reference DUO 5 then leads back to song 7, so the reference and the number
        // reach the same song.
        Show(viewer, u"DUO 5"_s);
        QCOMPARE(viewer->CurrentSong(), 7);
    }

    void userSongWithoutCopyrightLine()
    {
        SongsGuiFixture f;
        ChantRecord user = FixtureDrive::Song(u"Mon chant"_s);
        user.SeriesLetter = u"S"_s;
        user.CopyrightAdmin = 1;
        f.drive.AddSong(user); // 13
        // The lyrics file of user song 13 is PRS13.TXT; its closing line carries the © sign and
        // nothing after it.
        f.drive.WriteText(f.LyricsFile(u"PRS13.TXT"_s), { u"Ligne"_s, u"©"_s });
        ChantRecord bare = user;
        // The copy keeps the series letter S and the admin of 1, so the two songs differ only in
        // having a lyrics file.
        f.drive.AddSong(bare); // 14, no lyrics file at all
        QVERIFY(f.Start());
        auto *viewer = f.Open<VoirChant>(14);
        // Displaying song 14 must not create the lyrics file it lacks; the next check looks for
        // exactly that.
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"CopyRight"_s), u"© \n"_s);
        QVERIFY(!QFile::exists(f.LyricsFile(u"PRS14.TXT"_s)));
        Show(viewer, u"13"_s);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"CopyRight"_s), u"© \n"_s);
    }

    // The context reference is set before the viewer opens. The viewer shows the song it names and
    // then clears it. The viewer also reloads when it is activated again.
    void contextAndRefreshOnActivation()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        f.app().session.shared.ContextReference = u"CHR 12"_s;
        auto *viewer = f.Open<VoirChant>();
        // CHR 12 leads to song 7, and the next check shows the reference is consumed so that later
        // windows do not reuse it.
        QCOMPARE(viewer->CurrentSong(), 7);
        QVERIFY(f.app().session.shared.ContextReference.isEmpty());

        // Song 7 is changed in the song manager; the viewer shows it when it comes back.
        auto *manager = f.Open<ModifierChant>(7);
        QVERIFY(manager && manager->IsEditing());
        SongsGuiFixture::Box(manager, u"Titre1"_s)->setText(u"CHANT SEPT"_s);
        SongsGuiFixture::Click(manager, u"Valider"_s);
        QVERIFY(!manager->IsEditing());
        // Opening VoirChant again returns the window already open; bringing it forward shows the
        // title saved in the manager.
        QCOMPARE(f.Open<VoirChant>(), viewer);
        QCOMPARE(SongsGuiFixture::LabelText(viewer, u"TitreT1"_s), u"CHANT SEPT"_s);
        // The song number in the shared context is 0 once the viewer has come back.
        QCOMPARE(f.app().session.shared.ContextSongNumber, 0);
    }

    // The Autre button first runs the same display step as Voir and only then offers the song
    // popup menu. It also writes the shown song into the shared context for the chosen command.
    void otherOptionsMenu()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *viewer = f.Open<VoirChant>();
        // Without a song the display step runs first: an empty box shows its message only.
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        // With an empty box, only the error message appears: the last prompt is of kind Message,
        // and no menu follows.
        SongsGuiFixture::Click(viewer, u"Autre"_s);
        QCOMPARE(f.prompter().Last().kind, ScriptedPrompter::Kind::Message);

        SongsGuiFixture::Box(viewer, u"NumeroChant"_s)->setText(u"5"_s);
        // Like the Ok answers before messages, a menu choice is queued before each Autre click
        // that leads to the menu.
        f.prompter().ChooseMenuEntry(QString());
        SongsGuiFixture::Click(viewer, u"Autre"_s);
        const ScriptedPrompter::Shown menu = f.prompter().Last();
        QCOMPARE(menu.kind, ScriptedPrompter::Kind::Menu);
        // In the viewer's own menu, Voir_Donnees is both disabled and not the default entry, while
        // Modifier stays enabled.
        QVERIFY(!menu.Entry(u"Voir_Donnees"_s)->enabled);
        QVERIFY(!menu.Entry(u"Voir_Donnees"_s)->isDefault);
        QVERIFY(menu.Entry(u"Modifier"_s)->enabled);
        // The other windows find the entry enabled again.
        QVERIFY(f.app().Popups().Entry(u"Voir_Donnees"_s)->isEnabled());
        // The menu leaves song 5, the number typed in the box, as the context song for whichever
        // command is chosen.
        QCOMPARE(f.app().session.shared.ContextSongNumber, 5);

        // While a window edits, the modifying entries wait; "&Modifier" then opens the manager.
        ++f.app().session.shared.EditingWindowCount;
        f.prompter().ChooseMenuEntry(QString());
        SongsGuiFixture::Click(viewer, u"Autre"_s);
        QVERIFY(!f.prompter().Last().Entry(u"Modifier"_s)->enabled);
        QVERIFY(!f.prompter().Last().Entry(u"Modifier_Texte"_s)->enabled);
        QVERIFY(f.prompter().Last().Entry(u"Voir_Diapo"_s)->enabled);
        // The editing count is restored before the next click, so Modifier is enabled again and
        // choosing it opens ModifierChant on song 5.
        --f.app().session.shared.EditingWindowCount;
        f.prompter().ChooseMenuEntry(u"Modifier"_s);
        SongsGuiFixture::Click(viewer, u"Autre"_s);
        // The manager is found among the children by its name; the cast gives null if nothing of
        // that type was opened.
        auto *manager = qobject_cast<ModifierChant *>(f.app().children.Find(u"ModifierChant"_s));
        QVERIFY(manager && manager->IsEditing());
        QCOMPARE(manager->EditedSong(), 5);
    }

    // A box with the focus claims the keys it knows (Ctrl+A selects its text); the program's
    // menu shortcut wins when its command can run, and the box keeps the key otherwise.
    void programShortcutsWinOverTheBoxes_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("author search available") << true;
        QTest::newRow("author search not available") << false;
    }

    // With a ChercherAuteur handler, Ctrl+A runs it once and the box selects nothing; without one,
    // the box selects all of its text, 12. The text stays 12 in both cases.
    void programShortcutsWinOverTheBoxes()
    {
        QFETCH(bool, available);
        SongsGuiFixture f;
        QVERIFY(f.Start());
        int searches = 0;
        // The lambda captures searches by reference, so the count after the key press shows how
        // many times the command ran.
        if (available)
            f.app().router.SetHandler(Command::ChercherAuteur, [&searches] { ++searches; });
        else
            f.app().router.RemoveHandler(Command::ChercherAuteur);
        auto *viewer = f.Open<VoirChant>();
        QLineEdit *box = SongsGuiFixture::Box(viewer, u"NumeroChant"_s);
        box->setText(u"12"_s);
        // Any existing selection is cleared first, so a selection seen after the key press can
        // only come from Ctrl+A.
        box->deselect();
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(searches, available ? 1 : 0);
        QCOMPARE(box->selectedText(), available ? QString() : u"12"_s);
        QCOMPARE(box->text(), u"12"_s);
    }

    // The publisher shows whole while the songbook's name has room to spare.
    void songbookColumnsShowThePublisher()
    {
        SongsGuiFixture f;
        // A fourth songbook with a long publisher name is added, and the link raises song 7's
        // songbook rows from two to three.
        f.drive.AddSongbook(u"Recueil"_s, u"LONG"_s, true, u"Chorale Sainte-Cécile"_s);
        f.drive.AddLink(4, 7, 8);
        QVERIFY(f.Start());
        auto *viewer = f.Open<VoirChant>(7);
        auto *grid = viewer->findChild<Grid *>(u"ListeRecueils"_s);
        QCOMPARE(grid->RowCount(), 3);
        // ContentWidth gives the width the publisher text needs; the message prints both widths
        // when the column is narrower.
        const int publisher = grid->ContentWidth(2);
        QVERIFY2(grid->columnWidth(2) >= publisher,
            qPrintable(u"%1 < %2"_s.arg(grid->columnWidth(2)).arg(publisher)));
        QVERIFY(grid->columnWidth(1) >= grid->ContentWidth(1));
        const int used = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2)
            + grid->columnWidth(3);
        // The four columns together must fit inside the viewport, so widening the publisher column
        // cannot push the grid past its visible area.
        QVERIFY(used <= grid->viewport()->width());
    }
};

// QTEST_MAIN supplies main, and the moc include provides the meta-object code for the private
// slots.
QTEST_MAIN(TestSongsViewer)
#include "tst_songs_viewer.moc"
