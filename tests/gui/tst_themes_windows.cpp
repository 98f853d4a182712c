// The theme windows over a small database, answered through the scripted prompter: the
// manager's states, the search's answers, removals, the 250-row limits, the themes of a song,
// the other windows emptied after a change, and files that refuse writing.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "collections/Gestion_Themes.h"
#include "collections/Impress_theme.h"
#include "collections/Theme_1_Chant.h"
#include "collections/Themes_chants.h"
#include "platform/Grid.h"
#include "print/PrintPreview.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Theme names are stored as records of 30 bytes padded with spaces, so record n starts at byte
// (n-1)*30.
QByteArray ThemeRecord(const char *name)
{
    return QByteArray(name).leftJustified(30);
}

// Songs "Chant 1".."Chant n" ("Chant 3" by Bach), themes NOEL (songs 2 and 3), LOUANGE, AVENT.
struct ThemesFixture
{
    // The marks file of theme 1 holds one byte per song: 'O' at indexes 1 and 2 puts songs 2 and 3
    // in NOEL, and 'N' marks every other song.
    explicit ThemesFixture(int songs = 6)
    {
        for (int i = 1; i <= songs; ++i)
            drive.AddSong(FixtureDrive::Song(
                u"Chant "_s + QString::number(i), i == 3 ? u"Bach"_s : QString(), u"Do"_s));
        drive.AppendRaw(
            u"KVL-THM"_s, ThemeRecord("NOEL") + ThemeRecord("LOUANGE") + ThemeRecord("AVENT"));
        QByteArray marks(songs, 'N');
        marks[1] = marks[2] = 'O';
        TestFiles::Write(Marks(1), marks);
    }

    bool Start()
    {
        // The GuiApp is created here rather than in the constructor, so a test can still change
        // the drive between building the fixture and Start.
        gui = std::make_unique<GuiApp>(drive.Drive());
        if (!gui->Start())
            return false;
        gui->Frame();
        return true;
    }
    App &app() const { return gui->app(); }
    ScriptedPrompter &prompter() const { return gui->prompter(); }
    // For example, Marks(1) is LTM1.RVX in the data folder, the marks file of the first theme
    // record, NOEL.
    QString Marks(int theme) const
    {
        return drive.DataFolder() + u"/LTM"_s + QString::number(theme) + u".RVX"_s;
    }

    // The song number goes into the shared context before the command runs, and processEvents lets
    // the window open. The window is found by its kName, giving null if absent.
    template <typename Window> Window *Open(Command command, int song = 0)
    {
        app().session.shared.ContextSongNumber = qint16(song);
        app().router.Run(command);
        QCoreApplication::processEvents();
        return qobject_cast<Window *>(app().children.Find(QLatin1String(Window::kName)));
    }
    void Activate(QWidget *window)
    {
        // Activation goes through the MDI area, the path on which the windows refresh their lists.
        QMdiSubWindow *sub = ChildWindows::SubWindowOf(window);
        sub->mdiArea()->setActiveSubWindow(sub);
        QCoreApplication::processEvents();
    }

    FixtureDrive drive;
    std::unique_ptr<GuiApp> gui;
};

Grid *GridOf(QWidget *window, const QString &name)
{
    return window->findChild<Grid *>(name);
}

QPushButton *Button(QWidget *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

QStringList Rows(const Grid *grid)
{
    QStringList rows;
    for (int row = 0; row < grid->RowCount(); ++row)
        rows.append(grid->RowText(row));
    return rows;
}

// Clicks the row whose first cell is text.
void ChooseRow(Grid *grid, const QString &text)
{
    for (int row = 0; row < grid->RowCount(); ++row) {
        if (grid->CellText(row, 0) == text) {
            grid->SetSelectedRow(row);
            emit grid->rowClicked(row);
            return;
        }
    }
    QFAIL(qPrintable(u"no row "_s + text));
}

} // namespace

class TestThemesWindows : public QObject
{
    Q_OBJECT

private slots:
    // The grid sorts names alphabetically, although the file holds NOEL, LOUANGE, AVENT. Modifier
    // stays disabled and Ajouter is the default until a row is chosen.
    void managerAddsAndRenames()
    {
        ThemesFixture f;
        QVERIFY(f.Start());
        Gestion_Themes dialog(f.app());
        Grid *themes = GridOf(&dialog, u"ListThemes"_s);
        auto *name = dialog.findChild<QLineEdit *>(u"Designation"_s);
        QCOMPARE(dialog.windowTitle(), u"Gestion des thèmes"_s);
        QCOMPARE(Rows(themes), (QStringList { u"AVENT"_s, u"LOUANGE"_s, u"NOEL"_s }));
        QVERIFY(!Button(&dialog, u"Modifier"_s)->isEnabled());
        QVERIFY(Button(&dialog, u"Ajouter"_s)->isDefault());
        QVERIFY(!name->isEnabled());

        Button(&dialog, u"Ajouter"_s)->click();
        QCOMPARE(dialog.windowTitle(), u"Ajouter un thème"_s);
        QVERIFY(dialog.IsEditing());
        QVERIFY(!themes->isEnabled() && !Button(&dialog, u"Fermer"_s)->isEnabled());
        QVERIFY(Button(&dialog, u"Valider"_s)->isDefault());
        QVERIFY(!dialog.close()); // refused while editing
        name->setText(u"BAPTÊME"_s);
        Button(&dialog, u"Valider"_s)->click();
        QVERIFY(!dialog.IsEditing());
        // The new theme takes its sorted place, and the count in the database rises to 4.
        QCOMPARE(Rows(themes), (QStringList { u"AVENT"_s, u"BAPTÊME"_s, u"LOUANGE"_s, u"NOEL"_s }));
        QCOMPARE(f.app().session.database.Counts().ThemeCount, 4);

        ChooseRow(themes, u"AVENT"_s);
        QCOMPARE(name->text(), u"AVENT"_s);
        QVERIFY(Button(&dialog, u"Modifier"_s)->isDefault());
        Button(&dialog, u"Modifier"_s)->click();
        QCOMPARE(dialog.windowTitle(), u"Modifier le libellé d'un thème"_s);
        name->setText(u"TEMPS DE L'AVENT"_s);
        Button(&dialog, u"Valider"_s)->click();
        QCOMPARE(Rows(themes),
            (QStringList { u"BAPTÊME"_s, u"LOUANGE"_s, u"NOEL"_s, u"TEMPS DE L'AVENT"_s }));
        // The renamed AVENT now sorts last but keeps its record number 3, and the rename rewrites
        // bytes 60 to 89, the third record, in place.
        QCOMPARE(themes->ItemData(3), qint16(3));
        const QByteArray file = TestFiles::Bytes(f.drive.DataFile(u"KVL-THM"_s));
        QCOMPARE(file.mid(60, 30), QByteArray("TEMPS DE L'AVENT").leftJustified(30));

        // An empty name abandons without a word; "&Abandonner" writes nothing.
        Button(&dialog, u"Ajouter"_s)->click();
        name->setText(u"   "_s);
        Button(&dialog, u"Valider"_s)->click();
        ChooseRow(themes, u"NOEL"_s);
        Button(&dialog, u"Modifier"_s)->click();
        name->setText(u"AUTRE"_s);
        Button(&dialog, u"Abandonner"_s)->click();
        // Neither the blank name nor Abandonner changed the file; both return to the manager's
        // title without any message.
        QCOMPARE(TestFiles::Bytes(f.drive.DataFile(u"KVL-THM"_s)), file);
        QCOMPARE(dialog.windowTitle(), u"Gestion des thèmes"_s);
        QVERIFY(f.prompter().shown.isEmpty());
    }

    void managerRefusesTheThemeTooMany()
    {
        ThemesFixture f(1);
        // Together with the three fixture themes, the padding brings the count to 32767, so the
        // next theme is refused and the count stays unchanged.
        f.drive.AppendRaw(u"KVL-THM"_s, QByteArray((32767 - 3) * 30, 'T'));
        QVERIFY(f.Start());
        Gestion_Themes dialog(f.app());
        Button(&dialog, u"Ajouter"_s)->click();
        dialog.findChild<QLineEdit *>(u"Designation"_s)->setText(u"DE TROP"_s);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        Button(&dialog, u"Valider"_s)->click();
        QCOMPARE(f.prompter().Last().text, u"Impossible d'ajouter d'autres thèmes !"_s);
        QCOMPARE(f.app().session.database.Counts().ThemeCount, 32767);
        QVERIFY(!dialog.IsEditing());
    }

    void searchProposesAndAdds()
    {
        ThemesFixture f;
        QVERIFY(f.Start());
        // The Chants du thème window shows NOEL's two songs first, so the check after the search
        // can show that its list was emptied.
        auto *impress = f.Open<Impress_theme>(Command::ChantsTheme);
        ChooseRow(GridOf(impress, u"ListThemes"_s), u"NOEL"_s);
        QCOMPARE(GridOf(impress, u"ListeChants"_s)->RowCount(), 2);
        auto *window = f.Open<Themes_chants>(Command::ThemesEtChants);
        QVERIFY(window);
        auto *extract = window->findChild<QLineEdit *>(u"Extrait"_s);
        QVERIFY(!extract->isEnabled());
        ChooseRow(GridOf(window, u"ListThemes"_s), u"NOEL"_s);
        QCOMPARE(window->findChild<QLabel *>(u"Nom_Theme"_s)->text(), u"NOEL"_s);
        Grid *songs = GridOf(window, u"ListeChants"_s);
        // An author is added after four spaces in parentheses, and each row ends with a tab and
        // the song number.
        QCOMPARE(Rows(songs), (QStringList { u"Chant 2\t2"_s, u"Chant 3    (Bach)\t3"_s }));
        QVERIFY(extract->isEnabled());
        // Rechercher stays disabled until the extract holds text, and then becomes the default
        // button.
        QVERIFY(!Button(window, u"Rechercher"_s)->isEnabled());
        extract->setText(u"CHANT"_s);
        QVERIFY(Button(window, u"Rechercher"_s)->isDefault());

        // Song 1: No; song 4: Yes, then go on; song 5: Yes, then stop.
        f.prompter().AnswerMessage(PromptAnswer::No);
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        f.prompter().AnswerMessage(PromptAnswer::No);
        window->Search();
        const auto &shown = f.prompter().shown;
        QCOMPARE(shown.size(), 5);
        // The title is padded to 65 characters after the fixed start of the question, and the
        // theme name is the caption.
        QCOMPARE(shown[0].text, u"Ajouter le chant : "_s + u"Chant 1"_s.leftJustified(65));
        QCOMPARE(shown[0].caption, u"NOEL"_s);
        QCOMPARE(shown[0].buttons, PromptButtons::YesNoCancel);
        QCOMPARE(shown[0].icon, PromptIcon::Question);
        QCOMPARE(shown[1].text, u"Ajouter le chant : "_s + u"Chant 4"_s.leftJustified(65));
        QCOMPARE(shown[2].text, u"Continuer la recherche ?"_s);
        QCOMPARE(shown[2].buttons, PromptButtons::YesNo);
        QCOMPARE(shown[3].text, u"Ajouter le chant : "_s + u"Chant 5"_s.leftJustified(65));
        QCOMPARE(songs->RowCount(), 4);
        QCOMPARE(TestFiles::Bytes(f.Marks(1)), QByteArray("NOOOON"));
        QCOMPARE(window->findChild<QProgressBar *>(u"ProgressBar1"_s)->value(), 0);
        // The other window's list was emptied; it refills when next activated.
        QCOMPARE(GridOf(impress, u"ListeChants"_s)->RowCount(), 0);
        f.Activate(impress);
        QCOMPARE(GridOf(impress, u"ListeChants"_s)->RowCount(), 4);

        // Cancel ends at once.
        f.Activate(window);
        f.prompter().AnswerMessage(PromptAnswer::Cancel);
        window->Search();
        // Cancel on the first question about song 1 ends the search, so only one prompt is added.
        QCOMPARE(shown.size(), 6);
        QCOMPARE(shown.last().text, u"Ajouter le chant : "_s + u"Chant 1"_s.leftJustified(65));
    }

    // Enlever needs a selected row. Removing Chant 3 clears its mark and moves the selection to
    // row 0. RemoveAll asks first, with the Error icon and default button 2.
    void removingSongs()
    {
        ThemesFixture f;
        QVERIFY(f.Start());
        auto *window = f.Open<Themes_chants>(Command::ThemesEtChants);
        ChooseRow(GridOf(window, u"ListThemes"_s), u"NOEL"_s);
        Grid *songs = GridOf(window, u"ListeChants"_s);
        QVERIFY(!Button(window, u"Enlever"_s)->isEnabled());
        songs->SetSelectedRow(1);
        QVERIFY(Button(window, u"Enlever"_s)->isEnabled());
        window->RemoveSong();
        QCOMPARE(Rows(songs), QStringList { u"Chant 2\t2"_s });
        QCOMPARE(songs->SelectedRow(), 0);
        QCOMPARE(TestFiles::Bytes(f.Marks(1)), QByteArray("NONNNN"));
        f.prompter().AnswerMessage(PromptAnswer::No);
        window->RemoveAll();
        QCOMPARE(f.prompter().Last().text,
            u"Voulez-vous réellement supprimer tous les chants du thème"_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        QCOMPARE(f.prompter().Last().defaultButton, 2);
        QCOMPARE(songs->RowCount(), 1);
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        window->RemoveAll();
        QCOMPARE(songs->RowCount(), 0);
        // After Yes, every mark of theme 1 is 'N' and the list is empty.
        QCOMPARE(TestFiles::Bytes(f.Marks(1)), QByteArray("NNNNNN"));
        // An empty theme asks nothing.
        window->RemoveAll();
        QCOMPARE(f.prompter().shown.size(), 2);
    }

    void twoHundredFiftyRows()
    {
        ThemesFixture f(260);
        // LOUANGE already holds songs 1 to 250, the most a theme's list shows.
        TestFiles::Write(f.Marks(2), QByteArray(250, 'O') + QByteArray(10, 'N'));
        QVERIFY(f.Start());
        auto *window = f.Open<Themes_chants>(Command::ThemesEtChants);
        ChooseRow(GridOf(window, u"ListThemes"_s), u"LOUANGE"_s);
        QCOMPARE(GridOf(window, u"ListeChants"_s)->RowCount(), 250);
        window->findChild<QLineEdit *>(u"Extrait"_s)->setText(u"CHANT 25"_s);
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        window->Search();
        // CHANT 25 matches Chant 25 and Chant 250, but both are already in the theme, so the first
        // question is about Chant 251. Adding it is refused, and bytes 250 onward stay 'N'.
        QCOMPARE(f.prompter().shown[0].text.left(28), u"Ajouter le chant : Chant 251"_s);
        QCOMPARE(f.prompter().Last().text, u"Impossible d'ajouter d'autres chants"_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        QCOMPARE(TestFiles::Bytes(f.Marks(2)).mid(250), QByteArray(10, 'N'));
        auto *impress = f.Open<Impress_theme>(Command::ChantsTheme);
        ChooseRow(GridOf(impress, u"ListThemes"_s), u"LOUANGE"_s);
        QCOMPARE(GridOf(impress, u"ListeChants"_s)->RowCount(), 250);
    }

    void themesOfOneSong()
    {
        ThemesFixture f;
        QVERIFY(f.Start());
        // Without a context song, the window shows no themes and no title.
        auto *window = f.Open<Theme_1_Chant>(Command::ChantEtThemes);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Ajouter / ôter un chant d'un thème"_s);
        QCOMPARE(GridOf(window, u"ListThemes"_s)->RowCount(), 0);
        QVERIFY(window->findChild<QLabel *>(u"Titre_Chant"_s)->text().isEmpty());

        auto *songsWindow = f.Open<Themes_chants>(Command::ThemesEtChants);
        ChooseRow(GridOf(songsWindow, u"ListThemes"_s), u"NOEL"_s);
        // The song goes through the context, which the window clears once read. Its themes keep
        // file order, with X marking membership, and row 2 starts selected.
        window = f.Open<Theme_1_Chant>(Command::ChantEtThemes, 3);
        QCOMPARE(f.app().session.shared.ContextSongNumber, 0);
        QCOMPARE(window->findChild<QLabel *>(u"Titre_Chant"_s)->text(), u"Chant 3    (Bach)"_s);
        Grid *themes = GridOf(window, u"ListThemes"_s);
        QCOMPARE(Rows(themes), (QStringList { u"NOEL\tX"_s, u"LOUANGE\t"_s, u"AVENT\t"_s }));
        QCOMPARE(themes->SelectedRow(), 2);
        QPushButton *toggle = Button(window, u"Ajouter_Enlever"_s);
        QCOMPARE(toggle->text(), u"Ajouter au &thème : AVENT"_s);
        themes->SetSelectedRow(0);
        // The toggle's text follows the selected row, switching between Ajouter and Enlever with
        // that theme's name.
        QCOMPARE(toggle->text(), u"Enlever du &thème : NOEL"_s);
        toggle->click();
        QCOMPARE(themes->CellText(0, 1), QString());
        QCOMPARE(toggle->text(), u"Ajouter au &thème : NOEL"_s);
        // Removing song 3 from NOEL clears byte 2 of LTM1 and empties the Themes_chants list; the
        // second click restores the mark.
        QCOMPARE(TestFiles::Bytes(f.Marks(1)), QByteArray("NONNNN"));
        QCOMPARE(GridOf(songsWindow, u"ListeChants"_s)->RowCount(), 0);
        toggle->click();
        QCOMPARE(themes->CellText(0, 1), u"X"_s);
        QCOMPARE(TestFiles::Bytes(f.Marks(1)), QByteArray("NOONNN"));
        // Every theme's marks file exists now.
        QCOMPARE(TestFiles::Bytes(f.Marks(3)), QByteArray("NNNNNN"));
        // The window keeps its song.
        f.Activate(songsWindow);
        f.Activate(window);
        QCOMPARE(window->Song(), 3);
        QCOMPARE(themes->RowCount(), 3);
    }

    void marksThatCannotBeWritten()
    {
        ThemesFixture f;
        // A directory created at the path of AVENT's marks file makes writing that file fail.
        QDir().mkpath(f.Marks(3));
        QVERIFY(f.Start());
        auto *window = f.Open<Theme_1_Chant>(Command::ChantEtThemes, 2);
        Grid *themes = GridOf(window, u"ListThemes"_s);
        QCOMPARE(themes->CellText(2, 0), u"AVENT"_s);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        window->Toggle();
        QCOMPARE(f.prompter().Last().text,
            u"Impossible d'écrire le fichier "_s + QDir::toNativeSeparators(f.Marks(3)));
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        // After the error, the X is not set in AVENT's row, since the mark could not be saved.
        QCOMPARE(themes->CellText(2, 1), QString());

        auto *songsWindow = f.Open<Themes_chants>(Command::ThemesEtChants);
        ChooseRow(GridOf(songsWindow, u"ListThemes"_s), u"AVENT"_s);
        songsWindow->findChild<QLineEdit *>(u"Extrait"_s)->setText(u"CHANT 1"_s);
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        // A Yes to adding Chant 1 meets the same write error, and the song list stays empty.
        songsWindow->Search();
        QCOMPARE(f.prompter().Last().text,
            u"Impossible d'écrire le fichier "_s + QDir::toNativeSeparators(f.Marks(3)));
        QCOMPARE(GridOf(songsWindow, u"ListeChants"_s)->RowCount(), 0);
    }

    void chosenSongsOfATheme()
    {
        ThemesFixture f;
        QVERIFY(f.Start());
        auto *window = f.Open<Impress_theme>(Command::ChantsTheme);
        ChooseRow(GridOf(window, u"ListThemes"_s), u"NOEL"_s);
        Grid *songs = GridOf(window, u"ListeChants"_s);
        // Each row starts with the key Do from the fixture, then the title and the number.
        QCOMPARE(Rows(songs), (QStringList { u"Do\tChant 2\t2"_s, u"Do\tChant 3    (Bach)\t3"_s }));
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        window->Print();
        QCOMPARE(f.prompter().Last().text, u"Vous n'avez sélectionné aucun chant !"_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Information);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        // With nothing selected, Print gives an Information message, but adding to the personal
        // list still reports success.
        window->AddToPersonalList();
        QCOMPARE(f.prompter().Last().text,
            u"Les chants sélectionnés ont été ajoutés à la liste personnalisée."_s);
        Button(window, u"ToutSelectionner"_s)->click();
        QCOMPARE(songs->SelectedRows().size(), 2);
        QString caption;
        int pages = 0;
        // The single-shot timer runs inside the modal preview's own event loop; it reads the
        // caption and the page count, then rejects, so Print returns.
        QTimer::singleShot(0, this, [&] {
            auto *preview = qobject_cast<PrintPreview *>(QApplication::activeModalWidget());
            QVERIFY(preview);
            caption = preview->windowTitle();
            pages = preview->Document().PageCount();
            preview->reject();
        });
        window->Print();
        QCOMPARE(caption, u"Chants du thème « NOEL »"_s);
        QCOMPARE(pages, 1);
        // The spy is created only now, so the count of 1 belongs to the add done with both rows
        // selected. The file then holds those two rows, each ending in CRLF.
        QSignalSpy reload(&f.app(), &App::personalListChanged);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        window->AddToPersonalList();
        QCOMPARE(f.prompter().Last().text,
            u"Les chants sélectionnés ont été ajoutés à la liste personnalisée."_s);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(TestFiles::Bytes(f.drive.DataFile(u"KVL-REUN"_s)),
            QByteArray("Do\tChant 2\t2\r\nDo\tChant 3    (Bach)\t3\r\n"));
        Button(window, u"ToutDeselectionner"_s)->click();
        QVERIFY(songs->SelectedRows().isEmpty());
    }
};

QTEST_MAIN(TestThemesWindows)
#include "tst_themes_windows.moc"
