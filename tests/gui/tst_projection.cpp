// The projection window as the operator drives it during a meeting: choosing a song by number,
// reference or title words, stepping through the meeting's list, the keys, the popup menu, and
// the slide it shows.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "projection/ControlColumn.h"
#include "projection/Diapo.h"
#include "projection/RETROPROJECTION.h"
#include "projection/SongCfgFile.h"
#include "util/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Five songs with lyrics of three stanzas; CHR 12 is song 4; the meeting's list holds songs 2,
// a song outside the database, then 5 and 3.
void FillDrive(FixtureDrive &drive)
{
    // Added in this order, the songs are numbers 1 to 5. Each lyrics file is PRG<number>.TXT in
    // the text folder, eight lines long, with two-line stanzas parted by empty lines.
    const QStringList titles { u"Grand Dieu"_s, u"Louange"_s, u"Grâce"_s, u"Paix"_s,
        u"Grand Roi"_s };
    for (const QString &title : titles) {
        const int song = drive.AddSong(FixtureDrive::Song(title, u"Auteur"_s, u"Do"_s));
        drive.WriteText(drive.TextFolder() + u"/PRG"_s + QString::number(song) + u".TXT"_s,
            { u"a"_s, u"b"_s, {}, u"c"_s, u"d"_s, {}, u"e"_s, u"f"_s });
    }
    drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
    // Links song 4 as number 12 of songbook 1, the one just added, which gives the reference CHR
    // 12.
    drive.AddLink(1, 4, 12);
    // Each list line holds a first field, a title and a song number. The second line has no
    // number, so the window leaves it out and the list counts 3, in the order 2, 5, 3.
    drive.WriteText(drive.DataFile(u"KVL-REUN"_s),
        { u"Do\tLouange\t2"_s, u"\tHORS BASE\t"_s, u"Do\tGrand Roi\t5"_s, u"Do\tGrâce\t3"_s });
}

// processEvents lets any work queued by the key run before the next check.
void Press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

} // namespace

// init builds a fresh drive and app for each test, and Open adds the window. cleanup destroys them
// in reverse: the window first, since it is built over the app, then the app, then the drive whose
// folder the app uses.
class TestProjection : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureDrive> m_drive;
    // Started by init over the drive's folder and destroyed by cleanup before the drive.
    std::unique_ptr<GuiApp> m_run;
    // Empty until Open, so a test can set session state before the window reads it.
    std::unique_ptr<RETROPROJECTION> m_window;

    ScriptedPrompter &prompter() { return m_run->prompter(); }
    // The number box of the control column, where songs are typed in entry mode.
    QLineEdit *Numero() { return m_window->column()->numero(); }

    // A test that needs state before the window opens, such as a context song, sets it and then
    // calls Open. A context song is picked up only after this returns, hence the QTRY in
    // songFromTheSongMenu.
    void Open()
    {
        m_window = std::make_unique<RETROPROJECTION>(m_run->app());
        m_window->show();
        QCoreApplication::processEvents();
    }

    // Sets the box text and calls OkStep directly, with no key events, so validation and prompts
    // run exactly as for the OK step.
    void Type(const QString &text)
    {
        Numero()->setText(text);
        m_window->OkStep();
    }

private slots:
    void init()
    {
        m_drive = std::make_unique<FixtureDrive>();
        FillDrive(*m_drive);
        m_run = std::make_unique<GuiApp>(m_drive->Drive());
        QVERIFY(m_run->Start());
    }

    // Resets in reverse order of construction, window before app before drive.
    void cleanup()
    {
        m_window.reset();
        m_run.reset();
        m_drive.reset();
    }

    // A freshly opened window is in entry mode with no song and no selection. The slide is visible
    // but empty and ends where the number box starts: its right edge plus one equals the box's x
    // in window coordinates. The popup gets one entry per list song, named by the title alone.
    void opensInEntryModeWithTheList()
    {
        Open();
        QVERIFY(m_window->InEntryMode());
        QCOMPARE(m_window->CurrentSong(), 0);
        QCOMPARE(m_window->list().Count(), 3); // the song outside the database is left out
        QCOMPARE(m_window->list().Selected(), -1);
        QVERIFY(m_window->diapo()->isVisible());
        QCOMPARE(m_window->diapo()->slide().RowCount(), 0);
        QCOMPARE(m_window->diapo()->geometry().right() + 1,
            m_window->column()->x() + Numero()->x()); // up to the number box
        Feuille_PopUpMenus &menus = m_run->app().Popups();
        QCOMPARE(menus.Entry(u"Liste_1"_s)->text(), u"Louange"_s);
        QCOMPARE(menus.Entry(u"Liste_3"_s)->text(), u"Grâce"_s);
        QVERIFY(!menus.Entry(u"Liste_4"_s));
    }

    // answers holds, as ints, the answer to each question in turn; shown holds the text of every
    // prompt. Proposals pad the title to ten characters ("Grand Roi" gains one space, "Louange"
    // three), then title and author together to 65. " 2,5 " gives song 2, 99999999999 is refused
    // as out of range, an empty box proposes songs in number order, and AUTEUR matches the author.
    void okStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("answers"); // PromptAnswer of each question, in turn
        QTest::addColumn<int>("song");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("shown");

        const auto yes = int(PromptAnswer::Yes);
        const auto no = int(PromptAnswer::No);
        const auto cancel = int(PromptAnswer::Cancel);
        const auto ok = int(PromptAnswer::Ok);
        const QString range = u"Un N° de Chant doit être compris entre 1 et  5"_s;
        const auto question = [](const QString &title) {
            return u"Afficher le chant : "_s + (title + u" (Auteur)"_s).leftJustified(65);
        };
        QTest::newRow("number") << u"3"_s << QList<int>() << 3 << u"3"_s << QStringList();
        QTest::newRow("rounded") << u" 2,5 "_s << QList<int>() << 2 << u"2"_s << QStringList();
        QTest::newRow("too large")
            << u"6"_s << QList<int> { ok } << 0 << u"6"_s << QStringList { range };
        QTest::newRow("zero") << u"0"_s << QList<int> { ok } << 0 << u"0"_s
                              << QStringList { range };
        QTest::newRow("beyond 32 bits") << u"99999999999"_s << QList<int> { ok } << 0
                                        << u"99999999999"_s << QStringList { range };
        QTest::newRow("reference")
            << u"CHR 12"_s << QList<int>() << 4 << u"CHR 12"_s << QStringList();
        QTest::newRow("unknown reference")
            << u"CHR 13"_s << QList<int> { ok } << 0 << u"CHR 13"_s
            << QStringList { u"Saisie incorrecte / Référence inexistante"_s };
        // Accepting the second proposal puts that song's number, 5, in the box.
        QTest::newRow("title, second proposal")
            << u"GRAND"_s << QList<int> { no, yes } << 5 << u"5"_s
            << QStringList { question(u"Grand Dieu"_s), question(u"Grand Roi "_s) };
        // When every proposal is refused, the typed words stay and no song is current.
        QTest::newRow("title, all refused")
            << u"GRAND"_s << QList<int> { no, no } << 0 << u"GRAND"_s
            << QStringList { question(u"Grand Dieu"_s), question(u"Grand Roi "_s) };
        QTest::newRow("empty box, cancelled")
            << QString() << QList<int> { no, cancel } << 0 << QString()
            << QStringList { question(u"Grand Dieu"_s), question(u"Louange   "_s) };
        QTest::newRow("author's name") << u"AUTEUR"_s << QList<int> { yes } << 1 << u"1"_s
                                       << QStringList { question(u"Grand Dieu"_s) };
    }

    // Answers are queued before typing and used one per question. Each proposal is a Question with
    // Yes/No/Cancel buttons, and every other prompt is an Error. When a song is found, the window
    // leaves entry mode, resets the progress bar to its minimum and fills itself with a slide of
    // 39 rows.
    void okStep()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, answers);
        QFETCH(int, song);
        QFETCH(QString, box);
        QFETCH(QStringList, shown);
        Open();
        for (int answer : answers)
            prompter().AnswerMessage(PromptAnswer(answer));
        Type(typed);
        QCOMPARE(m_window->CurrentSong(), song);
        QCOMPARE(Numero()->text(), box);
        QStringList texts;
        for (const ScriptedPrompter::Shown &s : prompter().shown) {
            texts.append(s.text);
            QCOMPARE(s.icon,
                s.text.startsWith(u"Afficher"_s) ? PromptIcon::Question : PromptIcon::Error);
            if (s.icon == PromptIcon::Question)
                QCOMPARE(s.buttons, PromptButtons::YesNoCancel);
        }
        QCOMPARE(texts, shown);
        QCOMPARE(m_window->InEntryMode(), song == 0);
        QCOMPARE(
            m_window->column()->progress()->value(), m_window->column()->progress()->minimum());
        if (song != 0) {
            QCOMPARE(m_window->diapo()->geometry(), m_window->rect()); // the whole screen
            QCOMPARE(m_window->diapo()->slide().RowCount(), 3 * (8 + 5));
        }
    }

    // The list holds songs 2, 5 and 3 at indexes 0 to 2. Previous and Next move the selection and
    // stop at both ends. With nothing selected, only Next acts, and it picks index 0.
    void stepsThroughTheList()
    {
        Open();
        m_window->PreviousSong(); // nothing selected: nothing happens
        QCOMPARE(m_window->CurrentSong(), 0);
        m_window->NextSong(); // nothing selected: the first entry
        QCOMPARE(m_window->CurrentSong(), 2);
        QCOMPARE(m_window->list().Selected(), 0);
        m_window->NextSong();
        m_window->NextSong();
        QCOMPARE(m_window->CurrentSong(), 3);
        m_window->NextSong(); // the last entry: nothing happens
        QCOMPARE(m_window->CurrentSong(), 3);
        QCOMPARE(m_window->list().Selected(), 2);
        m_window->PreviousSong();
        QCOMPARE(m_window->CurrentSong(), 5);

        // A song typed that is not in the list is appended, with its popup entry checked.
        m_window->EnterEntryMode();
        Type(u"1"_s);
        QCOMPARE(m_window->list().Count(), 4);
        QCOMPARE(m_window->list().Selected(), 3);
        // A typed song's entry shows title and author, "Grand Dieu (Auteur)", while the meeting's
        // songs show their titles alone.
        QAction *entry = m_run->app().Popups().Entry(u"Liste_4"_s);
        QVERIFY(entry);
        QCOMPARE(entry->text(), u"Grand Dieu (Auteur)"_s);
        prompter().ChooseMenuEntry(QString());
        m_window->ShowPopupMenu(QPoint(10, 10));
        QVERIFY(entry->isChecked());
        QVERIFY(!m_run->app().Popups().Entry(u"Liste_3"_s)->isChecked());
        m_window->PreviousSong(); // the entry before it: the last of the meeting's list
        QCOMPARE(m_window->CurrentSong(), 3);

        // Typing a song of the list selects its entry.
        m_window->EnterEntryMode();
        // Song 5 is already at index 1, so it is selected there rather than appended again, and
        // the count stays 4.
        Type(u"5"_s);
        QCOMPARE(m_window->list().Selected(), 1);
        QCOMPARE(m_window->list().Count(), 4);
    }

    // Traced on song 2: two Downs reach top row 2 and Up goes back to 1. Shift+PageDown lands on
    // row 2, Ctrl+Down on 5, and Alt+PageUp back on 2. S or Right move to the next list song, and
    // P or Left to the previous one.
    void keysInShowMode()
    {
        Open();
        Type(u"2"_s);
        QVERIFY(!m_window->InEntryMode());
        Diapo *diapo = m_window->diapo();
        Press(m_window.get(), Qt::Key_Down);
        Press(m_window.get(), Qt::Key_Down);
        QCOMPARE(diapo->slide().TopRow(), 2);
        Press(m_window.get(), Qt::Key_Up);
        QCOMPARE(diapo->slide().TopRow(), 1);
        Press(m_window.get(), Qt::Key_PageDown, Qt::ShiftModifier); // next stanza
        QCOMPARE(diapo->slide().TopRow(), 2);
        Press(m_window.get(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(diapo->slide().TopRow(), 5);
        Press(m_window.get(), Qt::Key_PageUp, Qt::AltModifier);
        QCOMPARE(diapo->slide().TopRow(), 2);

        // Size keys change row 2 by one point each: 24 becomes 25 with keypad plus, 26 with "=",
        // and 24 again after both minus keys, with and without the keypad.
        Press(m_window.get(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(diapo->slide().rows[2].size, 25.0);
        Press(m_window.get(), Qt::Key_Equal);
        QCOMPARE(diapo->slide().rows[2].size, 26.0);
        Press(m_window.get(), Qt::Key_Minus);
        Press(m_window.get(), Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(diapo->slide().rows[2].size, 24.0);

        // "E" blanks the screen; then any key, even an arrow, only brings the slide back.
        Press(m_window.get(), Qt::Key_E);
        QVERIFY(diapo->isHidden());
        Press(m_window.get(), Qt::Key_Down);
        QVERIFY(diapo->isVisible());
        // The key that brings the slide back is not acted on otherwise: the top row is still 2.
        QCOMPARE(diapo->slide().TopRow(), 2);

        QCOMPARE(m_window->list().Selected(), 0); // song 2 is the list's first entry
        Press(m_window.get(), Qt::Key_S);
        QCOMPARE(m_window->CurrentSong(), 5);
        Press(m_window.get(), Qt::Key_Right);
        QCOMPARE(m_window->CurrentSong(), 3);
        Press(m_window.get(), Qt::Key_P);
        QCOMPARE(m_window->CurrentSong(), 5);
        Press(m_window.get(), Qt::Key_Left);
        QCOMPARE(m_window->CurrentSong(), 2);

        // Escape enters entry mode; a second Escape closes the window.
        Press(m_window.get(), Qt::Key_Escape);
        QVERIFY(m_window->InEntryMode());
        QVERIFY(m_window->isVisible());
        QVERIFY(Numero()->hasFocus() || QApplication::focusWidget() == Numero());
        Press(Numero(), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        // The window closes as a rejected dialog, and closing removes its list entries from the
        // shared popup menus.
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        QVERIFY(!m_run->app().Popups().Entry(u"Liste_1"_s)); // the list entries are removed
    }

    // In entry mode, Return runs the OK step on the typed 4. In show mode, Space goes back to
    // entry mode without closing the window.
    void enterInEntryModeDraws()
    {
        Open();
        Numero()->setFocus();
        QTest::keyClicks(Numero(), u"4"_s);
        Press(Numero(), Qt::Key_Return);
        QCOMPARE(m_window->CurrentSong(), 4);
        QVERIFY(!m_window->InEntryMode());
        Press(m_window.get(), Qt::Key_Space);
        QVERIFY(m_window->InEntryMode());
        QVERIFY(m_window->isVisible());
    }

    // With no song shown, the dismissed menu has Autre as default and Reafficher and
    // ConfigurationChant disabled. Liste_2 shows the list's second song, 5, and writes its number
    // in the box. Effacer hides the slide and enables Reafficher, which shows it again; Suivant
    // and Precedent step from 5 to 3 and back; Autre returns to entry mode.
    void popupMenuCommands()
    {
        Open();
        prompter().ChooseMenuEntry(QString());
        m_window->ShowPopupMenu(QPoint(10, 10));
        const ScriptedPrompter::Shown &menu = prompter().Last();
        QCOMPARE(menu.caption, u"Rétroprojection"_s);
        QVERIFY(menu.Entry(u"Autre"_s)->isDefault);
        QVERIFY(!menu.Entry(u"Reafficher"_s)->enabled);
        QVERIFY(!menu.Entry(u"ConfigurationChant"_s)->enabled);
        QVERIFY(menu.Entry(u"Liste_2"_s)->visible);

        prompter().ChooseMenuEntry(u"Liste_2"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QCOMPARE(m_window->CurrentSong(), 5);
        QCOMPARE(Numero()->text(), u"5"_s);

        prompter().ChooseMenuEntry(u"Effacer"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QVERIFY(m_window->diapo()->isHidden());
        QVERIFY(prompter().Last().Entry(u"Reafficher"_s)->enabled);
        prompter().ChooseMenuEntry(u"Reafficher"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QVERIFY(m_window->diapo()->isVisible());
        prompter().ChooseMenuEntry(u"Suivant"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QCOMPARE(m_window->CurrentSong(), 3);
        prompter().ChooseMenuEntry(u"Precedent"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QCOMPARE(m_window->CurrentSong(), 5);
        prompter().ChooseMenuEntry(u"Autre"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QVERIFY(m_window->InEntryMode());

        // Typing another number without Enter: no song is current any more.
        QTest::keyClicks(Numero(), u"1"_s);
        QCOMPARE(m_window->CurrentSong(), 0);
        prompter().ChooseMenuEntry(QString());
        m_window->ShowPopupMenu(QPoint(10, 10));
        // With no current song, Reafficher is disabled again.
        QVERIFY(!prompter().Last().Entry(u"Reafficher"_s)->enabled);
    }

    // A context song set before opening is shown on its own once the window has started, hence
    // QTRY_COMPARE. The window then clears the context number and appends the song to the list.
    void songFromTheSongMenu()
    {
        m_run->app().session.shared.ContextSongNumber = 4;
        Open();
        QTRY_COMPARE(m_window->CurrentSong(), 4);
        QVERIFY(!m_window->InEntryMode());
        const SharedState &shared = m_run->app().session.shared;
        QCOMPARE(shared.ContextSongNumber, qint16(0));
        QCOMPARE(m_window->list().Count(), 4); // appended to the list
    }

    // Voir_Diapo on the song menu opens the projection as a modal window already showing song 3.
    // The queued callback waits for the song, records it, then rejects the window so ShowSongMenu
    // returns. Afterwards the context number is 0 and the list entries are gone from the popup
    // menus.
    void openedFromTheSongMenu()
    {
        m_run->Frame();
        int shownSong = -1;
        bool showMode = false;
        // The projection is modal: it is looked at, then closed, once it shows.
        QTimer::singleShot(0, [&] {
            auto *window = qobject_cast<RETROPROJECTION *>(QApplication::activeModalWidget());
            QVERIFY(window);
            QTRY_VERIFY(window->CurrentSong() != 0);
            shownSong = window->CurrentSong();
            showMode = !window->InEntryMode();
            window->reject();
        });
        prompter().ChooseMenuEntry(u"Voir_Diapo"_s);
        m_run->app().Popups().ShowSongMenu(3, QPoint(10, 10));
        QCOMPARE(shownSong, 3);
        QVERIFY(showMode);
        QCOMPARE(m_run->app().session.shared.ContextSongNumber, qint16(0));
        QVERIFY(!m_run->app().Popups().Entry(u"Liste_1"_s));
    }

    // The per-song settings are saved to the song's own file, and the song stays current and is
    // drawn again with the new size, row 2 at 40 points.
    void songSettingsRedrawTheSong()
    {
        Open();
        Type(u"3"_s);
        const QString path = SongCfgFile::PathOf(m_run->app().session.folders, 3);
        // The per-song window is modal: its "&OK" is pressed once it shows.
        QTimer::singleShot(0, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), u"ConfigurationChant"_s);
            dialog->findChild<QScrollBar *>(u"Taille_texte_Retro"_s)->setValue(40);
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        prompter().ChooseMenuEntry(u"ConfigurationChant"_s);
        m_window->ShowPopupMenu(QPoint(10, 10));
        QVERIFY(QFile::exists(path));
        QCOMPARE(m_window->CurrentSong(), 3);
        QCOMPARE(m_window->diapo()->slide().rows[2].size, 40.0);
    }

    // Over the full-screen slide, a prompt parented to the main window would stay hidden.
    void promptsShowAboveTheProjection()
    {
        // Both prompts raised below, the range error for 6 and the proposal for GRAND, answered
        // Cancel, have to take the projection window as parent.
        m_run->Frame();
        Open();
        prompter().AnswerMessage(PromptAnswer::Ok);
        Type(u"6"_s); // out of range
        prompter().AnswerMessage(PromptAnswer::Cancel);
        Type(u"GRAND"_s); // "Afficher le chant : ..."
        QCOMPARE(prompter().shown.size(), 2);
        for (const ScriptedPrompter::Shown &shown : prompter().shown)
            QCOMPARE(shown.parent.data(), m_window.get());
    }

    // Each row opens one settings window from the projection menu, named as the row says.
    void settingsPromptsShowAboveTheirDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialogName");
        QTest::newRow("global settings") << u"Configurer"_s << u"Config_Impression_Cht"_s;
        QTest::newRow("the song's settings") << u"ConfigurationChant"_s << u"ConfigurationChant"_s;
    }

    // The settings window must be parented to the projection window, and the colour and picture
    // prompts it raises to the settings window itself. parents therefore collects the dialog's own
    // name, then the same name twice as a prompt parent, and Annuler closes it.
    void settingsPromptsShowAboveTheirDialog()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialogName);
        m_run->Frame();
        Open();
        Type(u"3"_s);
        QStringList parents;
        QTimer::singleShot(0, [this, &parents] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            parents.append(dialog->objectName());
            QCOMPARE(dialog->parentWidget(), m_window.get());
            prompter().AnswerColour(255);
            dialog->findChild<QPushButton *>(u"ChoixCouleur"_s)->click();
            parents.append(prompter().Last().parent->objectName());
            prompter().AnswerFile({});
            dialog->findChild<QPushButton *>(u"Cmd_ImageFond"_s)->click();
            parents.append(prompter().Last().parent->objectName());
            dialog->findChild<QPushButton *>(u"Annuler"_s)->click();
        });
        prompter().ChooseMenuEntry(entry);
        m_window->ShowPopupMenu(QPoint(10, 10));
        // Three equal names: the dialog itself and the parent of each of its two prompts.
        QCOMPARE(parents, QStringList(3, dialogName));
    }

    // Song 1's settings file names a 64 x 48 picture, with the other three values written as
    // given. Opening shows the built-in 100 x 100 tile with no path. Song 1 then loads the picture
    // untiled, and song 2, under the global "ZZZ", keeps that picture but tiles it.
    void pictureThatFailsKeepsTheEarlierOne()
    {
        const QString picture = m_drive->Drive() + u"/fond.jpg"_s;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(picture, "JPG"));
        SongCfgFile::Write(SongCfgFile::PathOf(m_run->app().session.folders, 1),
            { picture, u"16777215"_s, u"N24N"_s, u"Arial"_s });
        Open();
        const SlideBackground &background = m_window->diapo()->background();
        QVERIFY(background.PicturePath().isEmpty()); // the built-in tile ("ZZZ" loads nothing)
        QCOMPARE(background.PictureSize(), QSize(100, 100));
        Type(u"1"_s);
        // The picture comes from song 1's own settings file, shown whole rather than tiled.
        QCOMPARE(background.PicturePath(), picture);
        QVERIFY(!background.Tiled());
        m_window->EnterEntryMode();
        Type(u"2"_s); // the global "ZZZ": the earlier picture stays, now tiled
        QCOMPARE(background.PicturePath(), picture);
        QVERIFY(background.Tiled());

        // A picture changed on disk is read again, even though an earlier read is kept.
        QVERIFY(QImage(80, 60, QImage::Format_RGB32).save(picture, "JPG"));
        QFile::remove(SongCfgFile::PathOf(m_run->app().session.folders, 1));
        m_run->app().session.settings.BackgroundImage = picture;
        m_window->EnterEntryMode();
        // With song 1's file removed and the global setting naming the picture, song 3 draws it.
        // Its size, 80 x 60, shows the file was read again rather than the earlier 64 x 48 copy
        // being reused.
        Type(u"3"_s);
        QCOMPARE(background.PictureSize(), QSize(80, 60));
    }
};

QTEST_MAIN(TestProjection)
#include "tst_projection.moc"
