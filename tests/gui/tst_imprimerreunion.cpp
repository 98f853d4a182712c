// The saved-lists dialog: its two states, the questions of its buttons, the grid of saved lists,
// loading and deleting, the printout in its preview, and the titles handed back when it closes.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "TestFiles.h"
#include "app/App.h"
#include "lists/ImprimerReunion.h"
#include "lists/SavedLists.h"
#include "platform/Grid.h"
#include "print/PrintPreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Finds the button by object name; it returns null if there is none, and the callers use the
// result without checking.
QPushButton *Button(QWidget *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

Grid *Lists(QWidget *window)
{
    return window->findChild<Grid *>(u"ListeListes"_s);
}

// In the editing state the title box and the Save and New buttons are enabled, while the list grid
// and the Load and Delete buttons are hidden.
bool Editing(QWidget *window)
{
    return SongsGuiFixture::Box(window, u"Titre"_s)->isEnabled()
        && Button(window, u"Enregistrer"_s)->isEnabled()
        && Button(window, u"NouvelleListe"_s)->isEnabled() && Lists(window)->isHidden()
        && Button(window, u"ChargerListe"_s)->isHidden()
        && Button(window, u"SupprimerListe"_s)->isHidden();
}

// In the choosing state both boxes and the Save and New buttons are disabled and the grid is shown
// and enabled; Load and Delete are left out because they depend on a clicked row.
bool Choosing(QWidget *window)
{
    return !SongsGuiFixture::Box(window, u"Titre"_s)->isEnabled()
        && !SongsGuiFixture::Box(window, u"SousTitre"_s)->isEnabled()
        && !Button(window, u"Enregistrer"_s)->isEnabled()
        && !Button(window, u"NouvelleListe"_s)->isEnabled() && !Lists(window)->isHidden()
        && Lists(window)->isEnabled();
}

QStringList Rows(Grid *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->RowCount(); ++r)
        rows.append(grid->RowText(r));
    return rows;
}

// Selects the row and emits rowClicked directly, so no on-screen position or mouse is needed.
void ClickRow(Grid *grid, int row)
{
    grid->SetSelectedRow(row);
    emit grid->rowClicked(row);
}

// Pads the title with blanks to SavedLists::kTitleWidth, or cuts it to that width, giving one
// fixed-width record of the list file.
QByteArray Record(const QByteArray &title)
{
    return title.leftJustified(SavedLists::kTitleWidth, ' ', true);
}

} // namespace

class TestImprimerReunion : public QObject
{
    Q_OBJECT

private slots:
    void saveChooseLoadDelete()
    {
        SongsGuiFixture f;
        // The list file holds PAQUES in slot 1, a free slot 2 and the long title in slot 3; the
        // grid shows each title with its slot number after a tab.
        TestFiles::Write(f.drive.DataFile(u"KVL-LST"_s),
            Record("PAQUES") + SavedLists::FreeSlot() + Record("NOEL & AVENT 2024 - SOIREE"));
        TestFiles::Write(f.drive.DataFolder() + u"/LLS3.RVX"_s,
            "NOEL & AVENT 2024 - SOIREE\r\nVeill\xe9"
            "e\r\n\tMINUIT\t\r\n");
        const QString reun = f.drive.DataFile(u"KVL-REUN"_s);
        f.drive.WriteText(reun, { u"Do\tChant 7\t7"_s });
        QVERIFY(f.Start());
        // The dialog shows and later updates this same settings object, so titles set here appear
        // in the boxes, and the checks read them back from it.
        ListSettings &list = f.app().session.listSettings;
        list.ListTitle = u"CULTE"_s;
        list.ListSubtitle = u"Matin"_s;
        ImprimerReunion dialog(f.app());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), u"Gestion des listes personnalisées"_s);
        QCOMPARE(SongsGuiFixture::Box(&dialog, u"Titre"_s)->text(), u"CULTE"_s);
        QCOMPARE(SongsGuiFixture::Box(&dialog, u"SousTitre"_s)->text(), u"Matin"_s);
        QVERIFY(Editing(&dialog));
        QVERIFY(Button(&dialog, u"Enregistrer"_s)->isDefault());

        // Answered No: nothing saved, the grid of saved lists all the same.
        f.prompter().AnswerMessage(PromptAnswer::No);
        SongsGuiFixture::Click(&dialog, u"Enregistrer"_s);
        QCOMPARE(f.prompter().Last().text, u"Enregistrer la liste personnalisée courante"_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Question);
        QCOMPARE(f.prompter().Last().buttons, PromptButtons::YesNo);
        QVERIFY(Choosing(&dialog));
        QCOMPARE(Rows(Lists(&dialog)),
            (QStringList { u"PAQUES\t1"_s, u"NOEL & AVENT 2024 - SOIREE\t3"_s }));
        QVERIFY(Button(&dialog, u"ChargerListe"_s)->isHidden());
        QCOMPARE(list.SavedListNumber, 0);

        ClickRow(Lists(&dialog), 1);
        // The captions keep only the first 20 characters of the title; the & in the title is
        // doubled so it shows as a character, while the leading & marks the shortcut letter.
        QCOMPARE(Button(&dialog, u"ChargerListe"_s)->text(), u"&Charger : NOEL && AVENT 2024 - "_s);
        QCOMPARE(Button(&dialog, u"SupprimerListe"_s)->text(),
            u"&Supprimer la liste : NOEL && AVENT 2024 - "_s);
        QVERIFY(Button(&dialog, u"ChargerListe"_s)->isVisible());
        QVERIFY(Button(&dialog, u"ChargerListe"_s)->isDefault());

        // Loading replaces the personal list and the titles, and goes back to editing.
        SongsGuiFixture::Click(&dialog, u"ChargerListe"_s);
        QVERIFY(Editing(&dialog));
        QCOMPARE(
            SongsGuiFixture::Box(&dialog, u"Titre"_s)->text(), u"NOEL & AVENT 2024 - SOIREE"_s);
        QCOMPARE(SongsGuiFixture::Box(&dialog, u"SousTitre"_s)->text(), u"Veillée"_s);
        // Loading rewrites the personal list file with the body of saved list 3, so the earlier
        // "Do" line is gone.
        QCOMPARE(TestFiles::Bytes(reun), QByteArray("\tMINUIT\t\r\n"));
        QCOMPARE(list.SavedListNumber, 3);

        // A new list takes the free slot 2.
        SongsGuiFixture::Box(&dialog, u"Titre"_s)->setText(u"NOUVELLE"_s);
        SongsGuiFixture::Click(&dialog, u"NouvelleListe"_s);
        QVERIFY(Choosing(&dialog));
        QCOMPARE(list.SavedListNumber, 2);
        QCOMPARE(Rows(Lists(&dialog)),
            (QStringList { u"PAQUES\t1"_s, u"NOUVELLE\t2"_s, u"NOEL & AVENT 2024 - SOIREE\t3"_s }));

        // Deleting asks first, No by default; No keeps the list.
        ClickRow(Lists(&dialog), 0);
        f.prompter().AnswerMessage(PromptAnswer::No);
        SongsGuiFixture::Click(&dialog, u"SupprimerListe"_s);
        QCOMPARE(
            f.prompter().Last().text, u"Etes-vous sûr de vouloir supprimer la liste : PAQUES"_s);
        QCOMPARE(f.prompter().Last().defaultButton, 2);
        // A No answer leaves all three rows.
        QCOMPARE(Lists(&dialog)->RowCount(), 3);
        // Yes removes PAQUES; Load and Delete hide again because no row is selected any more.
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        SongsGuiFixture::Click(&dialog, u"SupprimerListe"_s);
        QCOMPARE(Rows(Lists(&dialog)),
            (QStringList { u"NOUVELLE\t2"_s, u"NOEL & AVENT 2024 - SOIREE\t3"_s }));
        QVERIFY(Button(&dialog, u"ChargerListe"_s)->isHidden());
        QVERIFY(Button(&dialog, u"SupprimerListe"_s)->isHidden());

        // Closing hands the boxes' titles to the list, in every state.
        SongsGuiFixture::Click(&dialog, u"Abandonner"_s);
        // The title is the one typed before New, the subtitle is still the loaded one, and the
        // number is the slot of the last save.
        QCOMPARE(list.ListTitle, u"NOUVELLE"_s);
        QCOMPARE(list.ListSubtitle, u"Veillée"_s);
        QCOMPARE(list.SavedListNumber, 2);
    }

    void refusedTitleStaysInEditing()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        ImprimerReunion dialog(f.app());
        dialog.show();
        QLineEdit *titre = SongsGuiFixture::Box(&dialog, u"Titre"_s);
        titre->setFocus();
        titre->selectAll();
        // The literal holds two backslash characters; the box turns the typed letters into
        // capitals.
        QTest::keyClicks(titre, u"\\\\abc"_s);
        QCOMPARE(titre->text(), u"\\\\ABC"_s);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(&dialog, u"NouvelleListe"_s);
        QCOMPARE(f.prompter().Last().text,
            u"Un titre de liste ne peut pas commencer par deux barres obliques inverses."_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        QVERIFY(Editing(&dialog));
        // A refused title writes nothing: the list file has no bytes.
        QCOMPARE(TestFiles::Bytes(f.drive.DataFile(u"KVL-LST"_s)), QByteArray());
        // A line end pasted into a box becomes a blank.
        QLineEdit *sousTitre = SongsGuiFixture::Box(&dialog, u"SousTitre"_s);
        sousTitre->setFocus();
        sousTitre->clear();
        sousTitre->insert(u"a\tb"_s);
        // insert does not emit textEdited, so the test emits it to run the dialog's handler; the
        // tab given here also comes out as a blank.
        emit sousTitre->textEdited(sousTitre->text());
        QCOMPARE(sousTitre->text(), u"a b"_s);
    }

    // The printout of the boxes' titles (edited, not saved) and of the personal list file, in
    // the modal preview under its caption.
    void printsTheCurrentList()
    {
        SongsGuiFixture f;
        // The first line has a key padded with blanks, a title and a number; the second has no key
        // and no number.
        f.drive.WriteText(
            f.drive.DataFile(u"KVL-REUN"_s), { u"Do  \tChant 7\t7"_s, u"\tHORS BASE\t"_s });
        QVERIFY(f.Start());
        ImprimerReunion dialog(f.app());
        dialog.show();
        SongsGuiFixture::Box(&dialog, u"Titre"_s)->setText(u"VEILLEE"_s);
        SongsGuiFixture::Box(&dialog, u"SousTitre"_s)->setText(u"Noël"_s);
        QStringList texts;
        QString caption;
        // Clicking Imprimer blocks inside the modal preview, so this zero-delay timer runs once
        // the preview is up; it reads the first page and then rejects the preview so the click can
        // return.
        QTimer::singleShot(0, [&] {
            auto *preview = qobject_cast<PrintPreview *>(QApplication::activeModalWidget());
            QVERIFY(preview);
            caption = preview->windowTitle();
            // Only text items are collected; any other kind of page item is skipped.
            for (const PageItem &item : preview->Document().Pages().front().items) {
                if (const auto *text = std::get_if<PageText>(&item))
                    texts.append(text->text);
            }
            preview->reject();
        });
        SongsGuiFixture::Click(&dialog, u"Imprimer"_s);
        QCOMPARE(caption, u"Liste « VEILLEE »"_s);
        // Each list line prints as key, " *** ", title, with the key's trailing blanks trimmed; an
        // empty key leaves " *** HORS BASE", and number 7 adds a line of references from the
        // fixture's data.
        QCOMPARE(texts,
            (QStringList { u"VEILLEE"_s, u"Noël"_s, u"Do *** Chant 7"_s,
                u"Chants d'Ici N°12 / Duo N°5"_s, u" *** HORS BASE"_s, u"1"_s }));
    }
};

QTEST_MAIN(TestImprimerReunion)
#include "tst_imprimerreunion.moc"
