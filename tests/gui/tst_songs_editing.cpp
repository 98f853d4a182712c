// The song manager and the lyrics editor as users drive them: their two states and the editing
// count, saving and abandoning, "Rétablir", the order rebuilds on leaving, the refusals while
// another window edits, and closing refused during an edit.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "songs/ModifTexteChant.h"
#include "songs/ModifierChant.h"
#include "songs/VoirChant.h"
#include "util/Cp1252.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The same refusal text is expected from the manager and from the lyrics editor whenever another
// window is editing.
const QString kRefused
    = u"Impossible de modifier ou d'ajouter un chant : Fermez certaines fenêtres"_s;

// A missing or unreadable file gives an empty array, so comparisons against expected bytes fail
// instead of stopping the run.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The order file is read as signed 16-bit little-endian song numbers, two bytes each, and an odd
// trailing byte is ignored. For example, bytes 0D 00 give 13.
QList<int> OrderFile(const QString &path)
{
    const QByteArray bytes = Bytes(path);
    QList<int> songs;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        songs.append(qint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
    return songs;
}

QPlainTextEdit *Text(QWidget *window, const QString &name)
{
    return window->findChild<QPlainTextEdit *>(name);
}

} // namespace

// Each slot builds its own fixture of 12 songs, so song numbers and counts start the same every
// time.
class TestSongsEditing : public QObject
{
    Q_OBJECT

private slots:
    void addingASong()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *manager = f.Open<ModifierChant>();
        QCOMPARE(manager->windowTitle(), u"Gérer les chants"_s);
        QCOMPARE(f.app().session.shared.EditingWindowCount, 0);
        QVERIFY(manager->findChild<QPushButton *>(u"Ajouter"_s)->isDefault());
        QVERIFY(!SongsGuiFixture::Box(manager, u"Titre1"_s)->isEnabled());

        SongsGuiFixture::Click(manager, u"Ajouter"_s);
        QVERIFY(manager->IsEditing());
        QCOMPARE(f.app().session.shared.EditingWindowCount, 1);
        // Ajouter proposes the next free number, 13, after the fixture's 12 songs.
        QCOMPARE(SongsGuiFixture::Box(manager, u"NumeroChant"_s)->text(), u"13"_s);
        QVERIFY(!manager->findChild<QPushButton *>(u"Retablir"_s)->isEnabled());
        QVERIFY(!manager->findChild<QPushButton *>(u"Quitter"_s)->isEnabled());
        SongsGuiFixture::Box(manager, u"Titre1"_s)->setText(u"NOUVEAU"_s);
        SongsGuiFixture::Box(manager, u"Cle"_s)->setText(u"Sol"_s);
        Text(manager, u"Texte"_s)->setPlainText(u"Gloire ©\nAmen"_s);
        // F11 pressed in a field saves the song: editing ends, the count drops to 0, and there are
        // now 13 songs.
        QTest::keyClick(SongsGuiFixture::Box(manager, u"Titre1"_s), Qt::Key_F11);

        QVERIFY(!manager->IsEditing());
        QCOMPARE(f.app().session.shared.EditingWindowCount, 0);
        QCOMPARE(f.app().session.database.Counts().SongCount, 13);
        QCOMPARE(SongsGuiFixture::Box(manager, u"NumeroChant"_s)->text(), QString());
        QCOMPARE(SongsGuiFixture::Box(manager, u"Titre1"_s)->text(), QString());
        QCOMPARE(Bytes(f.LyricsFile(u"PRS13.TXT"_s)),
            Cp1252::encode(u"Gloire  \r\nAmen\r\n© \r\n\r\n\r\n"_s));
        // The new song is listed once the window is left: both orders are rebuilt.
        f.Open<VoirChant>();
        // Opening another window leaves the manager, which rebuilds both order files; the title
        // order then holds 13 songs.
        QCOMPARE(OrderFile(f.drive.DataFile(u"KVL-OCHT"_s)).size(), 13);
        QCOMPARE(OrderFile(f.drive.DataFile(u"KVL-OCLE"_s)).last(), 13); // "Sol" after "Do"
    }

    void abandoningANewSong()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *manager = f.Open<ModifierChant>();
        SongsGuiFixture::Click(manager, u"Ajouter"_s);
        SongsGuiFixture::Box(manager, u"Titre1"_s)->setText(u"BROUILLON"_s);
        SongsGuiFixture::Click(manager, u"Abandonner"_s);
        QVERIFY(!manager->IsEditing());
        // Abandoning a new song adds no record, writes no lyrics file and brings the count back to
        // 0.
        QCOMPARE(f.app().session.database.Counts().SongCount, 12);
        QCOMPARE(SongsGuiFixture::Box(manager, u"NumeroChant"_s)->text(), QString());
        QVERIFY(!QFile::exists(f.LyricsFile(u"PRS13.TXT"_s)));
        QCOMPARE(f.app().session.shared.EditingWindowCount, 0);
    }

    void modifyingKeepsCopyrightUntilChanged()
    {
        SongsGuiFixture f;
        AdminRecord far;
        far.AdminName = u"Lointain"_s;
        far.Address1 = QString(27, u'A');
        far.Address2 = QString(27, u'B');
        far.Address3 = QString(27, u'C');
        far.Address4 = QString(20, u'D'); // 107 characters with the commas: more than the box's 90
        f.drive.AddAdministrator(far); // 3
        ChantRecord song = FixtureDrive::Song(u"Lointain"_s);
        song.CopyrightAdmin = 3;
        f.drive.AddSong(song); // 13
        f.drive.WriteText(f.LyricsFile(u"PRG13.TXT"_s), { u"Loin"_s });
        QVERIFY(f.Start());
        // Opening with a song number starts the manager editing that song directly.
        auto *manager = f.Open<ModifierChant>(13);
        QVERIFY(manager->IsEditing());
        QCOMPARE(SongsGuiFixture::Box(manager, u"Adresse_Admt"_s)->text().size(), 107);
        QVERIFY(manager->findChild<QPushButton *>(u"Retablir"_s)
                    ->text()
                    .endsWith(u"fourni par Fournisseur d'essai"_s));
        QVERIFY(manager->findChild<QPushButton *>(u"Retablir"_s)->isEnabled());
        SongsGuiFixture::Click(manager, u"Valider"_s);
        QCOMPARE(Bytes(f.LyricsFile(u"PRG13.TXT"_s)), QByteArray("Loin"));

        SongsGuiFixture::Box(manager, u"NumeroChant"_s)->setText(u"13"_s);
        SongsGuiFixture::Click(manager, u"OK"_s);
        SongsGuiFixture::Box(manager, u"Copyright_Admt"_s)->setText(u"2020 MOI"_s);
        SongsGuiFixture::Click(manager, u"Valider"_s);
        QVERIFY(Bytes(f.LyricsFile(u"PRG13.TXT"_s)).startsWith("Loin\r\n\xA9 2020 MOI\r\n"));

        SongsGuiFixture::Box(manager, u"NumeroChant"_s)->setText(u"13"_s);
        SongsGuiFixture::Click(manager, u"OK"_s);
        QCOMPARE(SongsGuiFixture::Box(manager, u"Copyright_Admt"_s)->text(), u"2020 MOI"_s);
        SongsGuiFixture::Click(manager, u"Retablir"_s);
        QCOMPARE(SongsGuiFixture::Box(manager, u"Copyright_Admt"_s)->text(), u" Lointain"_s);
        SongsGuiFixture::Click(manager, u"Valider"_s);
        QCOMPARE(Bytes(f.LyricsFile(u"PRG13.TXT"_s)), QByteArray("Loin"));
    }

    void closingRefusedWhileEditing()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *manager = f.Open<ModifierChant>(3);
        QVERIFY(manager->IsEditing());
        // close returns false while the window is editing, and the window stays registered.
        QVERIFY(!ChildWindows::SubWindowOf(manager)->close());
        QCOMPARE(f.app().children.Find(u"ModifierChant"_s), manager);
        SongsGuiFixture::Click(manager, u"Abandonner"_s);

        auto *editor = f.Open<ModifTexteChant>(3);
        QVERIFY(editor->IsEditing());
        QVERIFY(!ChildWindows::SubWindowOf(editor)->close());
        QCOMPARE(f.app().session.shared.EditingWindowCount, 1);
        // The editor asks before abandoning, so Yes is scripted. After that, close succeeds and
        // the count is back to 0.
        f.prompter().AnswerMessage(PromptAnswer::Yes);
        SongsGuiFixture::Click(editor, u"Abandonner"_s);
        QVERIFY(ChildWindows::SubWindowOf(editor)->close());
        QCOMPARE(f.app().session.shared.EditingWindowCount, 0);
    }

    void refusedWhileAnotherWindowEdits()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *manager = f.Open<ModifierChant>();
        // The editor, opened on song 2, is editing and holds the shared count, so the manager's OK
        // and Ajouter are both refused.
        auto *editor = f.Open<ModifTexteChant>(2);
        QVERIFY(editor->IsEditing());
        f.Activate(manager);
        SongsGuiFixture::Box(manager, u"NumeroChant"_s)->setText(u"4"_s);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(manager, u"OK"_s);
        QCOMPARE(f.prompter().Last().text, kRefused);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Error);
        QVERIFY(!manager->IsEditing());
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(manager, u"Ajouter"_s);
        QCOMPARE(f.prompter().Last().text, kRefused);
        QCOMPARE(f.app().session.database.Counts().SongCount, 12);

        f.Activate(editor);
        // Once the editor saves, the manager may edit, and the refusal then falls on the editor
        // instead.
        SongsGuiFixture::Click(editor, u"Enregistrer"_s);
        SongsGuiFixture::Click(manager, u"OK"_s);
        QVERIFY(manager->IsEditing());
        f.Activate(editor);
        SongsGuiFixture::Box(editor, u"NumeroChant"_s)->setText(u"5"_s);
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        SongsGuiFixture::Click(editor, u"OK"_s);
        QCOMPARE(f.prompter().Last().text, kRefused);
        QVERIFY(!editor->IsEditing());
    }

    void editorSavesLyricsWithTheBlock()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        // The reference "CHR 12" opens the editor on song 7, the same song found by that reference
        // in the songbook tests.
        f.app().session.shared.ContextReference = u"CHR 12"_s;
        auto *editor = f.Open<ModifTexteChant>();
        QCOMPARE(editor->windowTitle(), u"Modifier le texte d'un chant"_s);
        QVERIFY(editor->IsEditing());
        QCOMPARE(SongsGuiFixture::LabelText(editor, u"LeTitreChant"_s), u"Chant 7    (Auteur)"_s);
        QPlainTextEdit *text = Text(editor, u"TexteChant"_s);
        QCOMPARE(text->toPlainText(), u"Couplet du chant 7\nRefrain"_s);
        text->setPlainText(u"Nouveau couplet\n\nRefrain ©"_s);
        SongsGuiFixture::Click(editor, u"Enregistrer"_s);
        QVERIFY(!editor->IsEditing());
        // After saving, the editor goes idle and clears its text.
        QCOMPARE(text->toPlainText(), QString());
        QCOMPARE(Cp1252::decode(Bytes(f.LyricsFile(u"PRG7.TXT"_s))),
            u"Nouveau couplet\r\n\r\nRefrain  \r\n© 2007 Alpha/Beta\r\n1 rue X, Paris\r\n\r\n"_s);
        SongsGuiFixture::Box(editor, u"NumeroChant"_s)->setText(u"8"_s);
        // Typing a number while idle does not show a title until the number is confirmed.
        QCOMPARE(SongsGuiFixture::LabelText(editor, u"LeTitreChant"_s), QString());
    }

    void editorAbandonQuestion()
    {
        SongsGuiFixture f;
        ChantRecord user = FixtureDrive::Song(u"Sans texte"_s);
        user.SeriesLetter = u"S"_s;
        // With series letter S, the song's lyrics file is looked for as PRS13.TXT.
        f.drive.AddSong(user); // 13, no lyrics file
        QVERIFY(f.Start());
        auto *editor = f.Open<ModifTexteChant>(13);
        QVERIFY(editor->IsEditing());
        QPlainTextEdit *text = Text(editor, u"TexteChant"_s);
        QCOMPARE(text->toPlainText(), QString());
        text->setPlainText(u"Brouillon"_s);
        f.prompter().AnswerMessage(PromptAnswer::No);
        SongsGuiFixture::Click(editor, u"Abandonner"_s);
        const ScriptedPrompter::Shown question = f.prompter().Last();
        QCOMPARE(question.text, u"Voulez vous réellement abandonner la saisie du chant ?"_s);
        QCOMPARE(question.icon, PromptIcon::Question);
        QCOMPARE(question.buttons, PromptButtons::YesNo);
        QCOMPARE(question.defaultButton, 2);
        // Answering No keeps editing and leaves the typed draft in place.
        QVERIFY(editor->IsEditing());
        QCOMPARE(text->toPlainText(), u"Brouillon"_s);

        f.prompter().AnswerMessage(PromptAnswer::Yes);
        SongsGuiFixture::Click(editor, u"Abandonner"_s);
        QVERIFY(!editor->IsEditing());
        // Answering Yes ends editing without creating the lyrics file.
        QVERIFY(!QFile::exists(f.LyricsFile(u"PRS13.TXT"_s)));
    }

    // Coming back to the manager, the first digit typed goes to the number box and Enter opens
    // the number typed, not the one of the last edit.
    void numberBoxHasTheFocusWhenComingBack()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        auto *manager = f.Open<ModifierChant>(3);
        QVERIFY(manager->IsEditing());
        QTest::keyClick(SongsGuiFixture::Box(manager, u"Titre1"_s), Qt::Key_F11);
        QVERIFY(!manager->IsEditing());
        QLineEdit *number = SongsGuiFixture::Box(manager, u"NumeroChant"_s);
        QVERIFY(number->hasFocus());
        // Focus is put on OK as the user's last click would leave it, and VoirChant then takes
        // focus away from the manager.
        manager->findChild<QPushButton *>(u"OK"_s)->setFocus(); // the user's last click
        f.Open<VoirChant>();
        QVERIFY(!number->hasFocus());
        f.app().router.Run(Command::GererChants); // Shift+F3
        // Events are processed so that the focus change from reactivating the manager has landed.
        // The number box then holds the focus with all its text selected, so the first digit typed
        // replaces it.
        QCoreApplication::processEvents();
        QVERIFY(number->hasFocus());
        QCOMPARE(number->selectedText(), number->text());
    }
};

QTEST_MAIN(TestSongsEditing)
#include "tst_songs_editing.moc"
