// Pictures of the search by words of the lyrics inside the main window, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE xvfb-run -s "-screen 0 1920x1080x24"
//   tests/gui_tst_textsearch_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "search/Rechercher_Dans_Textes.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTextSearchShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("CANTRELO_SHOTS").isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
    }

    void results()
    {
        const QString shots = qEnvironmentVariable("CANTRELO_SHOTS");
        QDir().mkpath(shots);
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        frame.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        app.children.CloseAll();
        run.prompter().AnswerMessage(PromptAnswer::Yes);
        app.router.Run(Command::ChercherTexte);
        QCoreApplication::processEvents();
        auto *search = qobject_cast<Rechercher_Dans_Textes *>(
            app.children.Find(u"Rechercher_Dans_Textes"_s));
        QVERIFY(search);
        QVERIFY(frame.grab().save(shots + u"/rechercher-dans-textes-vide.png"_s));
        search->findChild<QLineEdit *>(u"TexteCherche"_s)->setText(u"SEIGNEUR"_s);
        search->Search();
        QCoreApplication::processEvents();
        QVERIFY(frame.grab().save(shots + u"/rechercher-dans-textes.png"_s));
    }
};

QTEST_MAIN(TestTextSearchShots)
#include "tst_textsearch_shots.moc"
