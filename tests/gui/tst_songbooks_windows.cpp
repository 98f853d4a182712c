// The three songbook windows as users drive them: the manager's states and messages, the
// assignment window's states with EditingWindowCount back where it started after every path,
// and the songbook songs window printing each selected row under its own reference.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "collections/FrmChantsRecueils.h"
#include "collections/Gestion_Recueils.h"
#include "collections/ImprimerChtRecueils.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// findChild returns null when no child has that name, and callers use the result directly, so the
// name must match the window's object name.
Grid *GridOf(QWidget *window, const QString &name)
{
    return window->findChild<Grid *>(name);
}

QPushButton *Button(QWidget *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

// Clicks the row of the songbook grid whose abbreviation is given.
void ClickSongbook(QWidget *window, const QString &abbreviation)
{
    Grid *grid = GridOf(window, u"ListeRecueils"_s);
    // Only column 0 is compared, and it must equal the abbreviation exactly; the first matching
    // row wins.
    for (int row = 0; row < grid->RowCount(); ++row) {
        if (grid->CellText(row, 0) == abbreviation) {
            grid->SetSelectedRow(row);
            emit grid->rowClicked(row);
            return;
        }
    }
    // qFail records the failure but does not return from the calling slot, so that slot goes on
    // after it.
    QTest::qFail(qPrintable(u"No songbook "_s + abbreviation), __FILE__, __LINE__);
}

// Gives the cells of one column from top to bottom; a grid with no rows gives an empty list.
QStringList Column(const Grid *grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid->RowCount(); ++row)
        cells.append(grid->CellText(row, column));
    return cells;
}

} // namespace

// Each slot builds its own SongsGuiFixture, so database changes made in one slot never reach
// another.
class TestSongbooksWindows : public QObject
{
    Q_OBJECT

private slots:
    void managerAddsAndModifies()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        Gestion_Recueils manager(f.app());
        QCOMPARE(manager.windowTitle(), u"Gestion des recueils"_s);
        // Column 1 holds the names; rows are ordered by name, not by abbreviation.
        QCOMPARE(Column(GridOf(&manager, u"ListeRecueils"_s), 1),
            (QStringList { u"Ancien recueil"_s, u"Chants d'Ici"_s, u"Duo"_s }));
        QVERIFY(Button(&manager, u"Ajouter"_s)->isDefault());
        QVERIFY(!Button(&manager, u"Modifier"_s)->isEnabled());
        QVERIFY(!SongsGuiFixture::Box(&manager, u"NomRecueil"_s)->isEnabled());

        ClickSongbook(&manager, u"OLD"_s);
        QCOMPARE(SongsGuiFixture::Box(&manager, u"NomRecueil"_s)->text(), u"Ancien recueil"_s);
        QVERIFY(!manager.findChild<QCheckBox *>(u"Liste"_s)->isChecked());
        QVERIFY(Button(&manager, u"Modifier"_s)->isDefault());
        SongsGuiFixture::Click(&manager, u"Modifier"_s);
        QCOMPARE(manager.windowTitle(), u"Modifier un recueil"_s);
        QVERIFY(!Button(&manager, u"Quitter"_s)->isEnabled());
        QVERIFY(!GridOf(&manager, u"ListeRecueils"_s)->isEnabled());
        // A number followed by a space is still refused as numeric, and the window stays in
        // editing.
        SongsGuiFixture::Box(&manager, u"NomAbregeDuRecueil"_s)->setText(u"12 "_s);
        // The answer is scripted before the click that raises the message, so the prompter returns
        // at once.
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(&manager, u"Valider"_s);
        QCOMPARE(f.prompter().Last().text,
            u"Un nom abrégé de recueil ne doit être ni vide, ni numérique"_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        QVERIFY(manager.IsEditing());
        SongsGuiFixture::Box(&manager, u"NomAbregeDuRecueil"_s)->setText(u"VIEUX"_s);
        manager.findChild<QCheckBox *>(u"Liste"_s)->setChecked(true);
        SongsGuiFixture::Click(&manager, u"Valider"_s);
        QVERIFY(!manager.IsEditing());
        QCOMPARE(manager.windowTitle(), u"Gestion des recueils"_s);
        // Renaming OLD to VIEUX keeps its row first, because rows follow the name "Ancien
        // recueil", not the abbreviation.
        QCOMPARE(Column(GridOf(&manager, u"ListeRecueils"_s), 0),
            (QStringList { u"VIEUX"_s, u"CHR"_s, u"DUO"_s }));
        QCOMPARE(f.app().session.database.ReadSongbook(2)->InUse, u"O"_s);
        // Abbreviations are stored padded to eight characters: VIEUX has five letters, followed by
        // three spaces.
        QCOMPARE(f.app().session.database.Abbreviations().At(2), u"VIEUX   "_s);

        SongsGuiFixture::Click(&manager, u"Ajouter"_s);
        QCOMPARE(manager.windowTitle(), u"Ajouter un recueil"_s);
        // A new songbook starts with Liste checked, unlike the OLD record read earlier.
        QVERIFY(manager.findChild<QCheckBox *>(u"Liste"_s)->isChecked());
        SongsGuiFixture::Box(&manager, u"NomRecueil"_s)->setText(u"ARC-EN-CIEL"_s);
        SongsGuiFixture::Box(&manager, u"NomAbregeDuRecueil"_s)->setText(u"ARC"_s);
        SongsGuiFixture::Click(&manager, u"Annuler"_s);
        QCOMPARE(f.app().session.database.Counts().SongbookCount, 3);
        // After Annuler, a second Ajouter shows empty boxes, so cancelled input is not carried
        // over.
        SongsGuiFixture::Click(&manager, u"Ajouter"_s);
        QCOMPARE(SongsGuiFixture::Box(&manager, u"NomRecueil"_s)->text(), QString());
        SongsGuiFixture::Box(&manager, u"NomRecueil"_s)->setText(u"ARC-EN-CIEL"_s);
        SongsGuiFixture::Box(&manager, u"NomAbregeDuRecueil"_s)->setText(u"ARC"_s);
        SongsGuiFixture::Click(&manager, u"Valider"_s);
        QCOMPARE(f.app().session.database.Counts().SongbookCount, 4);
        QCOMPARE(Column(GridOf(&manager, u"ListeRecueils"_s), 0).first(), u"VIEUX"_s);
        // ARC-EN-CIEL lands second, after "Ancien recueil" and before "Chants d'Ici", so the order
        // by name ignores case.
        QCOMPARE(Column(GridOf(&manager, u"ListeRecueils"_s), 0).value(1), u"ARC"_s);
        // The new songbook takes record 4, and its publisher number is 0.
        QCOMPARE(f.app().session.database.ReadSongbook(4)->PublisherNumber, 0);
    }

    void managerRefusesA201stSongbook()
    {
        SongsGuiFixture f;
        // The fixture's three songbooks plus numbers 4 to 200 make exactly 200 songbooks. The
        // 201st is refused before the window enters editing, and Ajouter becomes disabled.
        for (int i = 4; i <= 200; ++i)
            f.drive.AddSongbook(u"R"_s + QString::number(i), u"R"_s + QString::number(i));
        QVERIFY(f.Start());
        Gestion_Recueils manager(f.app());
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(&manager, u"Ajouter"_s);
        QCOMPARE(f.prompter().Last().text, u"Impossible d'ajouter d'autres recueils !"_s);
        QVERIFY(!Button(&manager, u"Ajouter"_s)->isEnabled());
        QVERIFY(!manager.IsEditing());
        QCOMPARE(f.app().session.database.Counts().SongbookCount, 200);
    }

    void assignmentStatesAndEditingCount()
    {
        SongsGuiFixture f;
        f.drive.AddLink(1, 3, 4);
        QVERIFY(f.Start());
        SharedState &shared = f.app().session.shared;
        // The count starts at 1, so the checks below show that the window restores the value it
        // found rather than resetting it to zero.
        shared.EditingWindowCount = 1; // another window edits too
        QVERIFY(f.app().router.IsAvailable(Command::RecueilsEtChants));
        f.app().router.Run(Command::RecueilsEtChants);
        auto *window
            = qobject_cast<FrmChantsRecueils *>(f.app().children.Find(u"FrmChantsRecueils"_s));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Ajouter / supprimer un chant d'un recueil"_s);
        QCOMPARE(shared.EditingWindowCount, 1);
        // Only the songbooks in use, by name.
        QCOMPARE(
            Column(GridOf(window, u"ListeRecueils"_s), 0), (QStringList { u"CHR"_s, u"DUO"_s }));
        // While no song is chosen the songbook grid is disabled, so a songbook can only be picked
        // for a chosen song.
        QVERIFY(!GridOf(window, u"ListeRecueils"_s)->isEnabled());

        // A number out of range chooses nothing.
        SongsGuiFixture::Box(window, u"NumeroChant"_s)->setText(u"13"_s);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(f.prompter().Last().text, u"Un N° de Chant doit être compris entre 1 et 12"_s);
        QVERIFY(!window->IsEditing());

        // Chosen by reference; its number in CHR shown, then abandoned.
        SongsGuiFixture::Box(window, u"NumeroChant"_s)->setText(u"CHR 12"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        QVERIFY(window->IsEditing());
        // Entering editing raises the shared count once, from 1 to 2; Abandonner lowers it back to
        // 1.
        QCOMPARE(shared.EditingWindowCount, 2);
        QCOMPARE(SongsGuiFixture::LabelText(window, u"Titre"_s), u"Chant 7    (Auteur)"_s);
        QVERIFY(!Button(window, u"Quitter"_s)->isEnabled());
        ClickSongbook(window, u"CHR"_s);
        QCOMPARE(SongsGuiFixture::Box(window, u"NumeroChantRecueil"_s)->text(), u"12"_s);
        // The button reads "Valider" when the song already has a number in the clicked songbook,
        // and "Ajouter au recueil" when it has none. Supprimer is enabled only in the first case.
        QCOMPARE(Button(window, u"Valider"_s)->text(), u"Valider"_s);
        QVERIFY(Button(window, u"Supprimer"_s)->isEnabled());
        ClickSongbook(window, u"DUO"_s);
        QCOMPARE(SongsGuiFixture::Box(window, u"NumeroChantRecueil"_s)->text(), u"5"_s);
        SongsGuiFixture::Click(window, u"Abandonner"_s);
        QCOMPARE(shared.EditingWindowCount, 1);

        // Handed over from another window: a number only while idle, a reference always; the
        // count is raised once.
        shared.ContextSongNumber = 3;
        // While idle, number 3 starts an edit and raises the count to 2. Number 5, handed over
        // during that edit, is cleared to 0 without changing the song, while the reference "DUO 5"
        // switches to song 7. Neither raises the count again.
        window->Activated();
        QCOMPARE(shared.EditingWindowCount, 2);
        shared.ContextSongNumber = 5;
        window->Activated();
        QCOMPARE(shared.ContextSongNumber, 0);
        QCOMPARE(SongsGuiFixture::LabelText(window, u"Titre"_s), u"Chant 3    (Auteur)"_s);
        shared.ContextReference = u"DUO 5"_s;
        window->Activated();
        QCOMPARE(shared.EditingWindowCount, 2);
        QVERIFY(shared.ContextReference.isEmpty());
        QCOMPARE(SongsGuiFixture::LabelText(window, u"Titre"_s), u"Chant 7    (Auteur)"_s);
        SongsGuiFixture::Click(window, u"Abandonner"_s);
        QCOMPARE(shared.EditingWindowCount, 1);

        // A number taken, one outside 16 bits, then added.
        SongsGuiFixture::Box(window, u"NumeroChant"_s)->setText(u"5"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        ClickSongbook(window, u"CHR"_s);
        QCOMPARE(SongsGuiFixture::Box(window, u"NumeroChantRecueil"_s)->text(), QString());
        QCOMPARE(Button(window, u"Valider"_s)->text(), u"Ajouter au recueil"_s);
        QVERIFY(!Button(window, u"Supprimer"_s)->isEnabled());
        // A number already used in CHR and a value too large for 16 bits are each refused with
        // their own message. The window keeps editing, and the link count stays at 4.
        for (const auto &[typed, message] :
            { std::pair { u"4"_s, u"Un autre chant du recueil porte déjà le numéro 4"_s },
                std::pair { u"9E9"_s, u"Saisie incorrecte"_s } }) {
            SongsGuiFixture::Box(window, u"NumeroChantRecueil"_s)->setText(typed);
            f.prompter().AnswerMessage(PromptAnswer::Ok);
            SongsGuiFixture::Click(window, u"Valider"_s);
            QCOMPARE(f.prompter().Last().text, message);
            QVERIFY(window->IsEditing());
        }
        QCOMPARE(f.app().session.database.Counts().LinkCount, 4);
        // 40 is free in CHR, so the link is added, editing ends and the count drops back to 1.
        SongsGuiFixture::Box(window, u"NumeroChantRecueil"_s)->setText(u"40"_s);
        SongsGuiFixture::Click(window, u"Valider"_s);
        QVERIFY(!window->IsEditing());
        QCOMPARE(shared.EditingWindowCount, 1);
        QCOMPARE(f.app().session.database.Counts().LinkCount, 5);

        // Removed without a question; the reference is gone.
        SongsGuiFixture::Box(window, u"NumeroChant"_s)->setText(u"CHR 40"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        ClickSongbook(window, u"CHR"_s);
        QCOMPARE(SongsGuiFixture::Box(window, u"NumeroChantRecueil"_s)->text(), u"40"_s);
        // No answer is scripted before Supprimer, and none is needed, because the link goes
        // without a question and editing ends.
        SongsGuiFixture::Click(window, u"Supprimer"_s);
        QCOMPARE(shared.EditingWindowCount, 1);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        // Looking up "CHR 40" again now fails, which shows that the link has been removed.
        SongsGuiFixture::Click(window, u"OK"_s);
        QCOMPARE(f.prompter().Last().text, u"Saisie incorrecte / Référence inexistante"_s);
        QVERIFY(!window->IsEditing());

        // Closing refused while editing; the count drops when the window goes.
        SongsGuiFixture::Box(window, u"NumeroChant"_s)->setText(u"2"_s);
        SongsGuiFixture::Click(window, u"OK"_s);
        // Events are processed so that any close scheduled by the request has run before the
        // window is looked for. It is still there and still counts as editing.
        ChildWindows::Close(window);
        QCoreApplication::processEvents();
        QVERIFY(f.app().children.Find(u"FrmChantsRecueils"_s));
        QCOMPARE(shared.EditingWindowCount, 2);
        SongsGuiFixture::Click(window, u"Abandonner"_s);
        // Quitter works only once editing has ended. The count returns to 1, the value it had
        // before the window opened.
        SongsGuiFixture::Click(window, u"Quitter"_s);
        QCoreApplication::processEvents();
        QVERIFY(!f.app().children.Find(u"FrmChantsRecueils"_s));
        QCOMPARE(shared.EditingWindowCount, 1);
    }

    void songsWindowPrintsEachRowUnderItsReference()
    {
        SongsGuiFixture f;
        f.drive.AddLink(1, 3, 4);
        f.drive.AddLink(1, 11, 0);
        f.drive.AddLink(1, 40, 8); // no such song: no row
        QVERIFY(f.Start());
        f.app().router.Run(Command::ChantsRecueil);
        auto *window
            = qobject_cast<ImprimerChtRecueils *>(f.app().children.Find(u"ImprimerChtRecueils"_s));
        QVERIFY(window);
        Grid *songs = GridOf(window, u"ListeChants"_s);
        // Before a songbook is chosen the song grid shows a picture; choosing CHR replaces it with
        // rows.
        QVERIFY(songs->HasPicture());
        QCOMPARE(Column(GridOf(window, u"ListeRecueils"_s), 0),
            (QStringList { u"OLD"_s, u"CHR"_s, u"DUO"_s }));
        ClickSongbook(window, u"CHR"_s);
        QVERIFY(!songs->HasPicture());
        // Rows are ordered by number in the songbook. The link stored with number 0 shows an empty
        // number cell and comes first, ahead of 4 and 12.
        QCOMPARE(Column(songs, 0), (QStringList { u""_s, u"4"_s, u"12"_s }));
        QCOMPARE(Column(songs, 2), (QStringList { u"11"_s, u"3"_s, u"7"_s }));

        QList<std::pair<int, QString>> printed;
        // The print command is replaced by a handler that records the shared context at each call,
        // so nothing is printed.
        f.app().router.SetHandler(Command::ImprimerChant, [&] {
            printed.append({ f.app().session.shared.ContextSongNumber,
                f.app().session.shared.ContextReference });
        });
        SongsGuiFixture::Click(window, u"ToutSelect"_s);
        SongsGuiFixture::Click(window, u"Imprimer"_s);
        // Each selected row is handed over as a song number plus "CHR " followed by its number.
        // The row with an empty number gives "CHR " with its trailing space.
        QCOMPARE(printed,
            (QList<std::pair<int, QString>> {
                { 11, u"CHR "_s }, { 3, u"CHR 4"_s }, { 7, u"CHR 12"_s } }));
        SongsGuiFixture::Click(window, u"ToutEnlever"_s);
        QVERIFY(songs->SelectedRows().isEmpty());

        // Leaving the window hands its songs on; a number stored empties its song grid.
        window->Deactivated();
        // On leaving, the window's songs are handed on in grid order: 11, 3, 7.
        QCOMPARE(f.app().session.foundSongs.Songs(), (QList<qint16> { 11, 3, 7 }));
        emit f.app().songbookLinksChanged();
        QCOMPARE(songs->RowCount(), 0);
        // Activating the window again rebuilds its three rows from the changed links.
        window->Activated();
        QCOMPARE(songs->RowCount(), 3);
    }
};

QTEST_MAIN(TestSongbooksWindows)
#include "tst_songbooks_windows.moc"
