// The folder-code dialog: typed letters in upper case, a code accepted only when its general
// record file exists, and leaving it by "&Annuler" or the close box asking whether to quit.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "GuiKeys.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChoixSuffixe.h"
#include "records/GestionRecord.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Every slot shares one fixture drive; initTestCase adds the ABC and ABCD databases to it, and the
// files made by codesThatWouldLeaveTheRootFolderNameNoFolder stay on it for the slots after.
class TestChoixSuffixe : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

    // Another database beside the fixture's RVX.
    void AddDatabase(const QString &code)
    {
        // The folder Korvelin.<code> holding KVG-GEST.<code>: the file whose presence lets the
        // dialog accept the code; its supplier name "Église <code>" shows up in the caption.
        const QString folder = m_drive.Drive() + u"/Oreun/Korvelin."_s + code;
        QDir().mkpath(folder);
        GestionRecord general;
        general.SupplierName = u"Église "_s + code;
        QFile file(folder + u"/KVG-GEST."_s + code);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(general.ToBytes());
    }

private slots:
    void initTestCase()
    {
        AddDatabase(u"ABC"_s);
        AddDatabase(u"ABCD"_s);
    }

    void typedLettersInUpperCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("abc") << u"abc"_s << u"ABC"_s;
        // Upper case also covers accented letters, and digits pass through unchanged.
        QTest::newRow("accents and digits") << u"é1z"_s << u"É1Z"_s;
        // A fourth typed letter is dropped.
        QTest::newRow("three characters at most") << u"abcd"_s << u"ABC"_s;
    }

    void typedLettersInUpperCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        ChoixSuffixe dialog(run.app());
        auto *box = dialog.findChild<QLineEdit *>(u"Suffixe"_s);
        // The box opens with the folder code in use, here RVX.
        QCOMPARE(box->text(), u"RVX"_s);
        box->clear();
        GuiKeys::Type(box, typed);
        QCOMPARE(box->text(), shown);
    }

    // The three-character limit holds for typing only: a longer code from the settings file
    // is offered whole, never cut into the code of another database.
    void storedCodeIsNotCut()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        // The code is set before the dialog is built, so the dialog offers the longer code.
        run.app().session.SetFolderCode(u"ABCD"_s);
        ChoixSuffixe dialog(run.app());
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit *>(u"Suffixe"_s)->text(), u"ABCD"_s);
        // Accepted because KVG-GEST.ABCD exists from initTestCase.
        dialog.findChild<QPushButton *>(u"OK"_s)->click();
        QCOMPARE(dialog.Result(), ChoixSuffixe::Outcome::Accepted);
        QCOMPARE(run.app().session.folders.FolderCode(), u"ABCD"_s);
    }

    void unknownCodeKeepsTheDialogOpen()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        ChoixSuffixe dialog(run.app());
        dialog.show();
        auto *box = dialog.findChild<QLineEdit *>(u"Suffixe"_s);
        box->clear();
        QTest::keyClicks(box, u"xyz"_s);
        // The answer is queued before the click, since the message comes up during click().
        run.prompter().AnswerMessage(PromptAnswer::Ok);
        dialog.findChild<QPushButton *>(u"OK"_s)->click();
        // The message names the code in upper case, as shown in the box.
        QCOMPARE(run.prompter().Last().text, u"Dossier XYZ inexistant."_s);
        QCOMPARE(run.prompter().Last().icon, PromptIcon::Error);
        QVERIFY(dialog.isVisible());
        // The code stays selected so it can be typed over, and the folder code is unchanged.
        QCOMPARE(box->selectedText(), u"XYZ"_s);
        QCOMPARE(run.app().session.folders.FolderCode(), u"RVX"_s);
    }

    void codesThatWouldLeaveTheRootFolderNameNoFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("slash") << u"A/B"_s;
        QTest::newRow("climbs out") << u"../"_s;
        QTest::newRow("backslash") << u"\\.."_s;
        QTest::newRow("two dots") << u".."_s;
        QTest::newRow("drive colon") << u"C:"_s;
    }

    void codesThatWouldLeaveTheRootFolderNameNoFolder()
    {
        QFETCH(QString, typed);
        // What the code would reach if it were taken as a path: a folder with a general record.
        QDir().mkpath(m_drive.Drive() + u"/Oreun/Korvelin.A/B/KVG-GEST.A"_s);
        // Creates a file named B inside the folder KVG-GEST.A, so "A/B" read as a path would find
        // Korvelin.A/B/KVG-GEST.A/B; mkpath and the open also succeed when an earlier row has made
        // them.
        QFile(m_drive.Drive() + u"/Oreun/Korvelin.A/B/KVG-GEST.A/B"_s).open(QIODevice::WriteOnly);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        ChoixSuffixe dialog(run.app());
        dialog.show();
        auto *box = dialog.findChild<QLineEdit *>(u"Suffixe"_s);
        box->clear();
        QTest::keyClicks(box, typed);
        run.prompter().AnswerMessage(PromptAnswer::Ok);
        dialog.findChild<QPushButton *>(u"OK"_s)->click();
        // The message repeats the typed text unchanged, and no folder was chosen.
        QCOMPARE(run.prompter().Last().text, u"Dossier "_s + typed + u" inexistant."_s);
        QVERIFY(dialog.isVisible());
        QCOMPARE(run.app().session.folders.FolderCode(), u"RVX"_s);
    }

    void knownCodeIsAccepted()
    {
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        // The spy is set before the dialog, so the count below covers only the accept.
        QSignalSpy caption(&run.app(), &App::captionChanged);
        ChoixSuffixe dialog(run.app());
        dialog.show();
        auto *box = dialog.findChild<QLineEdit *>(u"Suffixe"_s);
        box->clear();
        QTest::keyClicks(box, u"abc"_s);
        // Return acts as OK.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(dialog.Result(), ChoixSuffixe::Outcome::Accepted);
        QVERIFY(!dialog.isVisible());
        Session &session = run.app().session;
        QCOMPARE(session.folders.FolderCode(), u"ABC"_s);
        // The accepted code is applied to the folders and stored in the settings.
        QCOMPARE(session.settings.FolderCode, u"ABC"_s);
        QVERIFY(session.folders.DataFolder().endsWith(u"Korvelin.ABC"_s));
        QCOMPARE(caption.count(), 1);
        QCOMPARE(session.Caption(), u"Cantrelo 2007 [Église ABC]"_s);
    }

    void leavingAsksWhetherToQuit_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<ChoixSuffixe::Outcome>("outcome");
        // Both ways of leaving ask the same question; Yes gives Quit, No gives Cancelled, and the
        // dialog closes either way.
        QTest::newRow("Annuler, yes") << false << PromptAnswer::Yes << ChoixSuffixe::Outcome::Quit;
        QTest::newRow("Annuler, no")
            << false << PromptAnswer::No << ChoixSuffixe::Outcome::Cancelled;
        QTest::newRow("close box, yes") << true << PromptAnswer::Yes << ChoixSuffixe::Outcome::Quit;
        QTest::newRow("close box, no")
            << true << PromptAnswer::No << ChoixSuffixe::Outcome::Cancelled;
    }

    void leavingAsksWhetherToQuit()
    {
        QFETCH(bool, closeBox);
        QFETCH(PromptAnswer, answer);
        QFETCH(ChoixSuffixe::Outcome, outcome);
        GuiApp run(m_drive.Drive());
        QVERIFY(run.Start());
        ChoixSuffixe dialog(run.app());
        dialog.show();
        auto *box = dialog.findChild<QLineEdit *>(u"Suffixe"_s);
        box->clear();
        QTest::keyClicks(box, u"abc"_s);
        // Queued before the close or click, which raise the question.
        run.prompter().AnswerMessage(answer);
        if (closeBox)
            dialog.close();
        else
            dialog.findChild<QPushButton *>(u"Quitter"_s)->click();
        const ScriptedPrompter::Shown &question = run.prompter().Last();
        QCOMPARE(question.text, u"Voulez-vous réellement quitter Cantrelo ?"_s);
        QCOMPARE(question.icon, PromptIcon::Question);
        QCOMPARE(question.buttons, PromptButtons::YesNo);
        QCOMPARE(question.defaultButton, 2);
        QCOMPARE(question.caption, u"Cantrelo 2007"_s);
        QCOMPARE(dialog.Result(), outcome);
        QVERIFY(!dialog.isVisible());
        // The typed "abc" is never applied, whatever the answer.
        QCOMPARE(run.app().session.folders.FolderCode(), u"RVX"_s);
    }
};

QTEST_MAIN(TestChoixSuffixe)
#include "tst_choixsuffixe.moc"
