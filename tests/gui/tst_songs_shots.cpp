// Pictures of the song windows inside the main window, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE xvfb-run -s "-screen 0 1920x1080x24"
//   tests/gui_tst_songs_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"
#include "songs/ModifTexteChant.h"
#include "songs/ModifierChant.h"
#include "songs/VoirChant.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each slot starts its own app over the drive named by CANTRELO_SHOTS_DRIVE and saves pictures for
// one frame width. If CANTRELO_SHOTS is empty, initTestCase skips every slot.
class TestSongsShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    void Save(QWidget *widget, const QString &name)
    {
        // Pending layout and paint run before the grab. QVERIFY fails the slot if the PNG cannot
        // be written.
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

    // Each window over the demo database, alone in a frame of the given size.
    void Shoot(const QSize &size)
    {
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        frame.resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        app.children.CloseAll();
        // The width goes into each file name, for example "voirchant-1920.png", so the two sizes
        // keep separate files.
        const QString suffix = u'-' + QString::number(size.width());

        // The song number is set in the shared state before the command runs, so the window opens
        // on that song. Processing events lets it settle before the picture.
        const auto open = [&](Command command, int song) {
            app.session.shared.ContextSongNumber = qint16(song);
            app.router.Run(command);
            QCoreApplication::processEvents();
        };
        open(Command::Voir, 12);
        Save(&frame, u"voirchant"_s + suffix);
        app.children.CloseAll();

        open(Command::GererChants, 13);
        Save(&frame, u"modifierchant"_s + suffix);
        auto *manager = qobject_cast<ModifierChant *>(app.children.Find(u"ModifierChant"_s));
        // The manager opens editing song 13, and a window that is editing refuses to close, so it
        // abandons first.
        manager->Abandon();
        app.children.CloseAll();

        open(Command::ModifierTexte, 3);
        Save(&frame, u"modiftextechant"_s + suffix);
        // The lyrics editor may ask before abandoning, so Yes is scripted ahead of Abandon.
        run.prompter().AnswerMessage(PromptAnswer::Yes);
        qobject_cast<ModifTexteChant *>(app.children.Find(u"ModifTexteChant"_s))->Abandon();
        app.children.CloseAll();
    }

private slots:
    void initTestCase()
    {
        m_shots = qEnvironmentVariable("CANTRELO_SHOTS");
        if (m_shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
        QDir().mkpath(m_shots);
    }

    // Two frame widths, each giving its own set of pictures.
    void small() { Shoot({ 1280, 800 }); }
    void large() { Shoot({ 1920, 1080 }); }
};

QTEST_MAIN(TestSongsShots)
#include "tst_songs_shots.moc"
