// The personal list window as users drive it: the found-songs offer, the search and its
// questions, in-place edits (Escape, Enter, "+", scrolls), every save point including a
// deactivation in the middle of an edit, the song menu, the text transfer and the saved lists.

#include "GuiKeys.h"
#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "TestFiles.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "lists/Reunion.h"
#include "lists/ReunionEditor.h"
#include "platform/Grid.h"
#include "songs/VoirChant.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestReunion : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Owns the application under test; every helper below reaches the app, its router, its
        // session and the scripted prompter through it.
        SongsGuiFixture f;
        // Set by Open, or by a test that opens the window itself; the helpers that read it assume
        // it is already set.
        Reunion *window = nullptr;

        // The list file on the fixture's drive: tests seed it before opening the window and read
        // it back to see what the window saved.
        QString ListFile() const { return f.drive.DataFile(u"KVL-REUN"_s); }
        // Raw bytes, so that comparisons also check the tab separators and the CRLF line ends.
        QByteArray ListBytes() const { return TestFiles::Bytes(ListFile()); }
        // Looks the grid up by object name inside the window, so it needs window to be set.
        Grid *Rows() const { return window->findChild<Grid *>(u"ListeChants"_s); }
        QPushButton *Button(const QString &name) const
        {
            return window->findChild<QPushButton *>(name);
        }
        // Start and the command run back to back, so a test that must add found songs or script
        // answers between the two repeats these steps itself.
        bool Open()
        {
            if (!f.Start())
                return false;
            f.app().router.Run(Command::ListesPersonnalisees);
            // Lets queued events run so that the child window exists and is registered before it
            // is looked up.
            QCoreApplication::processEvents();
            window = qobject_cast<Reunion *>(f.app().children.Find(u"Reunion"_s));
            return window != nullptr;
        }
        // Another child window takes the activation away.
        VoirChant *Leave()
        {
            f.app().router.Run(Command::Voir);
            QCoreApplication::processEvents();
            return qobject_cast<VoirChant *>(f.app().children.Find(u"VoirChant"_s));
        }
        // Count kept in the shared session state; the tests expect 1 while an edit lasts and 0
        // once it ends.
        int Editing() const { return f.app().session.shared.EditingWindowCount; }
    };

private slots:
    void openingLoadsTheListAndOffersTheFoundSongs()
    {
        Run r;
        // One free row with no song number, then a row naming song 2; the last line has no CRLF on
        // disk.
        TestFiles::Write(r.ListFile(), "Do\tLIBRE\t\r\nR\xE9\tCHANT 2\t2");
        QVERIFY(r.f.Start());
        r.f.app().session.foundSongs.AddFoundSong(5);
        r.f.app().session.foundSongs.AddFoundSong(3);
        // Answers are used in the order the prompts appear: No for song 5, which was added first,
        // then Yes for song 3.
        r.f.prompter().AnswerMessage(PromptAnswer::No);
        r.f.prompter().AnswerMessage(PromptAnswer::Yes);
        r.f.app().router.Run(Command::ListesPersonnalisees);
        QCoreApplication::processEvents();
        r.window = qobject_cast<Reunion *>(r.f.app().children.Find(u"Reunion"_s));
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), u"Liste personnalisée [NOUVELLE LISTE PERSONNALISEE]"_s);
        QCOMPARE(r.f.prompter().shown.size(), 2);
        const ScriptedPrompter::Shown &offer = r.f.prompter().shown[0];
        // The offer shows the song's title line and its number, separated by a tab, below the word
        // Ajouter.
        QCOMPARE(offer.text, u"Ajouter\r\nChant 5    (Auteur)\t5"_s);
        QCOMPARE(offer.caption, u"Ajouter les chants trouvés"_s);
        QCOMPARE(offer.buttons, PromptButtons::YesNoCancel);
        QCOMPARE(offer.icon, PromptIcon::Question);
        // Only the song answered Yes becomes a row, after the two loaded rows: 2 + 1 = 3.
        QCOMPARE(r.Rows()->RowCount(), 3);
        QCOMPARE(r.Rows()->RowText(2), u"Do\tChant 3    (Auteur)\t3"_s);
        // The accepted song is saved at once, and the rewrite ends every row with CRLF, including
        // the one that had none on disk.
        QCOMPARE(r.ListBytes(),
            QByteArray("Do\tLIBRE\t\r\nR\xE9\tCHANT 2\t2\r\nDo\tChant 3    (Auteur)\t3\r\n"));
        // Only the first activation offers the found songs.
        r.Leave();
        r.f.Activate(r.window);
        // Still two prompts: activating the window again offered nothing.
        QCOMPARE(r.f.prompter().shown.size(), 2);
        // Leaving hands the list's songs to the found songs.
        QCOMPARE(r.f.app().session.foundSongs.Songs(), QList<qint16>({ 2, 3 }));
    }

    void searchAsksAndAdds()
    {
        Run r;
        QVERIFY(r.Open());
        QPushButton *search = r.Button(u"Rechercher"_s);
        // The button stays disabled while the extract box is empty.
        QVERIFY(!search->isEnabled());
        auto *extract = SongsGuiFixture::Box(r.window, u"Extrait"_s);
        QTest::keyClicks(extract, u"chant 1"_s);
        // The box upper-cases what is typed.
        QCOMPARE(extract->text(), u"CHANT 1"_s);
        QVERIFY(search->isEnabled());
        // Chant 1, 10, 11, 12 match: No, Yes and stop.
        r.f.prompter().AnswerMessage(PromptAnswer::No);
        r.f.prompter().AnswerMessage(PromptAnswer::Yes);
        r.f.prompter().AnswerMessage(PromptAnswer::No);
        // Return in the extract box starts the search; the three scripted answers go to the
        // prompts in order.
        QTest::keyClick(extract, Qt::Key_Return);
        const QList<ScriptedPrompter::Shown> &shown = r.f.prompter().shown;
        // Chant 1 refused, Chant 10 accepted, then the continue question; No ends the search
        // before Chant 11 and 12 are offered.
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown[0].text.startsWith(u"Ajouter le chant : Chant 1    (Auteur)"_s));
        QCOMPARE(shown[0].caption, u"Liste personnalisée [NOUVELLE LISTE PERSONNALISEE]"_s);
        QCOMPARE(shown[2].text, u"Continuer la recherche ?"_s);
        QCOMPARE(shown[2].buttons, PromptButtons::YesNo);
        QCOMPARE(shown[2].defaultButton, 2);
        // Only the accepted song reaches the file, written as soon as it was added.
        QCOMPARE(r.ListBytes(), QByteArray("Do\tChant 10   (Auteur)\t10\r\n"));
        // Focus goes back to the extract box, ready for another search.
        QVERIFY(extract->hasFocus());
    }

    void editingAFreeRow()
    {
        Run r;
        QVERIFY(r.Open());
        r.Rows()->setFocus();
        // On the empty list, "+" adds a free row and opens the editors on it, at row 0.
        QTest::keyClick(r.Rows(), Qt::Key_Plus, Qt::NoModifier);
        ReunionEditor &editor = r.window->Editor();
        QVERIFY(editor.IsEditing());
        QCOMPARE(r.Editing(), 1);
        // The key editor has the focus: no title cell was clicked.
        QVERIFY(editor.Title()->isVisible() && editor.Key()->hasFocus());
        // The title editor lies exactly over the row's title cell, column 1.
        QCOMPARE(editor.Title()->geometry(), r.Rows()->visualRect(r.Rows()->model()->index(0, 1)));
        // While the edit lasts, these buttons and the extract box are disabled.
        for (const char *name : { "Quitter", "InverserP", "HorsBase", "Fichier_Texte" })
            QVERIFY(!r.Button(QString::fromLatin1(name))->isEnabled());
        QVERIFY(!SongsGuiFixture::Box(r.window, u"Extrait"_s)->isEnabled());
        // The cell follows each keystroke, upper-cased: "chœur" shows as "CHŒUR".
        GuiKeys::Type(editor.Title(), u"chœur"_s);
        QCOMPARE(r.Rows()->CellText(0, 1), u"CHŒUR"_s);
        // A tab pasted would split the row: it becomes a blank.
        editor.Key()->insert(u"Ré\tb"_s);
        QCOMPARE(r.Rows()->CellText(0, 0), u"Ré b"_s);
        // Escape drops the edit: the count falls back to 0, focus returns to the grid and the
        // buttons come back.
        QTest::keyClick(editor.Key(), Qt::Key_Escape);
        QVERIFY(!editor.IsEditing());
        QCOMPARE(r.Editing(), 0);
        // The row added by "+" stays, with its key and title empty.
        QCOMPARE(r.Rows()->RowText(0), u"\t\t"_s);
        QVERIFY(r.Rows()->hasFocus());
        QVERIFY(r.Button(u"Quitter"_s)->isEnabled());

        // Space edits the key first; Enter keeps what was typed. Ending saves nothing by itself.
        QTest::keyClick(r.Rows(), Qt::Key_Space);
        QVERIFY(editor.Key()->hasFocus());
        QTest::keyClicks(editor.Key(), u"Mi"_s);
        QTest::keyClick(editor.Key(), Qt::Key_Return);
        QCOMPARE(r.Rows()->RowText(0), u"Mi\t\t"_s);
        // Enter ended the edit, yet the file is still empty.
        QCOMPARE(r.ListBytes(), QByteArray());
        // Moving the selection is a save point, even with a single row.
        r.window->MoveDown();
        QCOMPARE(r.ListBytes(), QByteArray("Mi\t\t\r\n"));
    }

    void databaseSongsOnlyChangeTheirKey()
    {
        Run r;
        TestFiles::Write(r.ListFile(), "Do\tChant 4    (Auteur)\t4\r\n");
        // Snapshot of the song database, to prove that a key edit never writes to it.
        const QByteArray songs = TestFiles::Bytes(r.f.drive.DataFile(u"KVL-CHT"_s));
        QVERIFY(r.Open());
        Grid *grid = r.Rows();
        const QPoint title = grid->visualRect(grid->model()->index(0, 1)).center();
        // A click then a double-click on a database song's title cell: the title editor is
        // disabled, so the key editor takes the focus.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, title);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, title);
        ReunionEditor &editor = r.window->Editor();
        QVERIFY(editor.IsEditing());
        QVERIFY(!editor.Title()->isEnabled());
        QVERIFY(editor.Key()->hasFocus());
        // Selecting everything first makes the typing replace Do with Sol.
        editor.Key()->selectAll();
        QTest::keyClicks(editor.Key(), u"Sol"_s);
        // A scroll ends the edit: the editors would no longer lie over their cells.
        grid->verticalScrollBar()->setMaximum(10);
        grid->verticalScrollBar()->setValue(1);
        QVERIFY(!editor.IsEditing());
        // MoveUp on the only row moves nothing, but it still saves the list.
        r.window->MoveUp();
        QCOMPARE(r.ListBytes(), QByteArray("Sol\tChant 4    (Auteur)\t4\r\n"));
        // Byte for byte the same as before the edit.
        QCOMPARE(TestFiles::Bytes(r.f.drive.DataFile(u"KVL-CHT"_s)), songs);
    }

    void savedWhenLeftInTheMiddleOfAnEdit()
    {
        Run r;
        // A free row titled A, then a row naming song 2.
        TestFiles::Write(r.ListFile(), "\tA\t\r\nDo\tChant 2\t2\r\n");
        QVERIFY(r.Open());
        r.Rows()->SetSelectedRow(0);
        // Row 0 is a free row, so its title accepts typing; "b" is appended to A as B.
        r.window->EditSelectedRow();
        QTest::keyClicks(r.window->Editor().Title(), u"b"_s);
        VoirChant *viewer = r.Leave();
        QVERIFY(viewer);
        // The deactivation writes the edit in progress, upper-cased, to the file.
        QCOMPARE(r.ListBytes(), QByteArray("\tAB\t\r\nDo\tChant 2\t2\r\n"));
        QCOMPARE(r.f.app().session.foundSongs.Songs(), QList<qint16>({ 2 }));
        // Leaving does not end the edit: the count stays at 1.
        QCOMPARE(r.Editing(), 1);
        // The close box is refused while the edit lasts.
        QVERIFY(!ChildWindows::SubWindowOf(r.window)->close());
        // Activated again so that Return reaches the editor, which is still open.
        r.f.Activate(r.window);
        QTest::keyClick(r.window->Editor().Title(), Qt::Key_Return);
        QCOMPARE(r.Editing(), 0);
        // Closing empties the found songs, and the window activated next does not refill them.
        QVERIFY(ChildWindows::SubWindowOf(r.window)->close());
        QCoreApplication::processEvents();
        QCOMPARE(r.f.app().session.foundSongs.Songs(), QList<qint16>());
    }

    void songMenuAndViewer()
    {
        Run r;
        // A free row, a row naming song 7, and a row numbered 99.
        TestFiles::Write(r.ListFile(), "\tLIBRE\t\r\nDo\tChant 7\t7\r\n\tX\t99\r\n");
        QVERIFY(r.Open());
        Grid *grid = r.Rows();
        const auto cell = [grid](int row, int column) {
            return grid->visualRect(grid->model()->index(row, column)).center();
        };
        // An empty choice closes the menu without running any entry.
        r.f.prompter().ChooseMenuEntry({});
        // Right-click on the title cell of the song 7 row.
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell(1, 1));
        const ScriptedPrompter::Shown &menu = r.f.prompter().Last();
        QCOMPARE(menu.kind, ScriptedPrompter::Kind::Menu);
        QVERIFY(!menu.Entry(u"Ajouter_ListePersonnalisee"_s)->enabled);
        QVERIFY(menu.Entry(u"Voir_Donnees"_s)->isDefault);
        // The right click stores the row's song number in the shared session state.
        QCOMPARE(r.f.app().session.shared.ContextSongNumber, qint16(7));
        // Rows that name no song have no menu.
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell(0, 1));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell(2, 1));
        // Still only one prompt: neither click above showed a menu, although row 2 carries a
        // number.
        QCOMPARE(r.f.prompter().shown.size(), 1);

        // A click then a double-click on the number cell of song 7 opens the viewer on that song;
        // processing events lets the viewer be created first.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 2));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 2));
        QCoreApplication::processEvents();
        auto *viewer = qobject_cast<VoirChant *>(r.f.app().children.Find(u"VoirChant"_s));
        QVERIFY(viewer);
        QCOMPARE(viewer->CurrentSong(), 7);
    }

    void textTransfer()
    {
        Run r;
        TestFiles::Write(r.ListFile(), "\tLIBRE\t\r\nDo\tChant 7\t7\r\n");
        QVERIFY(r.Open());
        // The directory and its files are removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(u"liste.txt"_s);
        // This answer is returned by the next save-file dialog.
        r.f.prompter().AnswerFile(file);
        SongsGuiFixture::Click(r.window, u"Fichier_Texte"_s);
        const ScriptedPrompter::Shown &dialog = r.f.prompter().Last();
        QCOMPARE(dialog.kind, ScriptedPrompter::Kind::SaveFile);
        QCOMPARE(dialog.file.caption,
            u"Transfert des chants de la liste personnalisée sous format texte"_s);
        QCOMPARE(dialog.file.folder, r.f.app().session.folders.SongsDocumentsFolder);
        QCOMPARE(dialog.file.defaultSuffix, u"txt"_s);
        // The file opens with song 7's block, so the free row above it wrote nothing before it.
        QVERIFY(TestFiles::Bytes(file).startsWith("Chant 7\r\nAuteur : Auteur\r\nCl\xE9 : Do\r\n"));
        // Cancelled: nothing written, not even over an earlier transfer.
        TestFiles::Write(file, "gard\xE9");
        // An empty answer acts as a cancelled dialog.
        r.f.prompter().AnswerFile({});
        SongsGuiFixture::Click(r.window, u"Fichier_Texte"_s);
        QCOMPARE(TestFiles::Bytes(file), QByteArray("gard\xE9"));
        // A name that cannot be written.
        r.f.prompter().AnswerFile(dir.path());
        r.f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(r.window, u"Fichier_Texte"_s);
        QCOMPARE(r.f.prompter().Last().text, u"Impossible d'écrire le fichier "_s + dir.path());
        QCOMPARE(r.f.prompter().Last().icon, PromptIcon::Warning);
    }

    void emptyingAndSavedLists()
    {
        Run r;
        TestFiles::Write(r.ListFile(), "\tA\t\r\n");
        QVERIFY(r.Open());
        App &app = r.f.app();
        // The title and the saved-list number are set to show that emptying resets both.
        app.session.listSettings.ListTitle = u"CULTE"_s;
        app.session.listSettings.SavedListNumber = 2;
        r.f.prompter().AnswerMessage(PromptAnswer::No);
        SongsGuiFixture::Click(r.window, u"ToutEnlever"_s);
        QCOMPARE(r.f.prompter().Last().defaultButton, 2);
        // Answering No keeps the row.
        QCOMPARE(r.Rows()->RowCount(), 1);
        r.f.prompter().AnswerMessage(PromptAnswer::Yes);
        SongsGuiFixture::Click(r.window, u"ToutEnlever"_s);
        QCOMPARE(r.window->windowTitle(), u"Liste personnalisée [NOUVELLE LISTE PERSONNALISEE]"_s);
        QCOMPARE(app.session.listSettings.SavedListNumber, 0);
        QCOMPARE(r.ListBytes(), QByteArray());

        // The saved-lists dialog opens on the list as it stands, and may load another list: the
        // window shows that one afterwards. Without the dialog the button stays disabled.
        app.router.RemoveHandler(Command::ImprimerReunion);
        QVERIFY(!r.Button(u"ImprimerListe"_s)->isEnabled());
        // Adds a free row with the title editable; "x" is typed as X, and Return ends the edit
        // without saving.
        r.window->AddOutside();
        QTest::keyClicks(r.window->Editor().Title(), u"x"_s);
        QTest::keyClick(r.window->Editor().Title(), Qt::Key_Return);
        QByteArray before;
        // The handler records the file as the command finds it, then changes the title and the
        // file as loading another list would.
        app.router.SetHandler(Command::ImprimerReunion, [&] {
            before = r.ListBytes();
            app.session.listSettings.ListTitle = u"MARIAGE"_s;
            TestFiles::Write(r.ListFile(), "\tAUTRE\t\r\n");
        });
        SongsGuiFixture::Click(r.window, u"ImprimerListe"_s);
        // Return did not save, so these bytes show that the button saves the list before it runs
        // the command.
        QCOMPARE(before, QByteArray("\tX\t\r\n"));
        // After the command returns, the window reads the title and the list file again.
        QCOMPARE(r.window->windowTitle(), u"Liste personnalisée [MARIAGE]"_s);
        QCOMPARE(r.Rows()->RowText(0), u"\tAUTRE\t"_s);
    }
};

QTEST_MAIN(TestReunion)
#include "tst_reunion.moc"
