// Pictures of the songbook windows inside the main window, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE xvfb-run -s "-screen 0 1920x1080x24"
//   tests/gui_tst_songbooks_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"
#include "collections/FrmChantsRecueils.h"
#include "collections/Gestion_Recueils.h"
#include "collections/ImprimerChtRecueils.h"
#include "platform/Grid.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each slot starts its own app over the drive named by CANTRELO_SHOTS_DRIVE and writes one set of
// PNG files for one frame width. If CANTRELO_SHOTS is empty, initTestCase skips every slot.
class TestSongbooksShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    void Save(QWidget *widget, const QString &name)
    {
        // Pending layout and paint from the last click or resize are run first, so the picture
        // shows the window's current state. QVERIFY fails the slot if the file cannot be written.
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

    // The window must hold a grid named ListeRecueils. The signal is emitted by hand so that the
    // window's row handler runs as it would for a user's click.
    static void ClickFirstRow(QWidget *window)
    {
        Grid *grid = window->findChild<Grid *>(u"ListeRecueils"_s);
        grid->SetSelectedRow(0);
        emit grid->rowClicked(0);
    }

    void Shoot(const QSize &size)
    {
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        frame.resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        // Windows restored at start-up are closed, so each picture shows only the window opened
        // below.
        app.children.CloseAll();
        // The width goes into every file name, for example "imprimerchtrecueils-1280.png", so the
        // small and large runs do not overwrite each other.
        const QString suffix = u'-' + QString::number(size.width());

        app.router.Run(Command::ChantsRecueil);
        QWidget *songs = app.children.Find(u"ImprimerChtRecueils"_s);
        Save(&frame, u"imprimerchtrecueils-empty"_s + suffix);
        ClickFirstRow(songs);
        Save(&frame, u"imprimerchtrecueils"_s + suffix);
        app.children.CloseAll();

        // The song number is handed over before the window opens, so the assignment window starts
        // on song 3 rather than idle.
        app.session.shared.ContextSongNumber = 3;
        app.router.Run(Command::RecueilsEtChants);
        auto *links = qobject_cast<FrmChantsRecueils *>(app.children.Find(u"FrmChantsRecueils"_s));
        ClickFirstRow(links);
        Save(&frame, u"frmchantsrecueils"_s + suffix);
        // The window is left in its idle state before CloseAll, because a window that is editing
        // refuses to close.
        links->EnterIdleState();
        app.children.CloseAll();

        // The manager is built directly rather than through the router, and its own picture is
        // taken instead of the frame's.
        Gestion_Recueils manager(app, &frame);
        manager.show();
        ClickFirstRow(&manager);
        Save(&manager, u"gestion_recueils"_s + suffix);
        manager.Modify();
        Save(&manager, u"gestion_recueils-edit"_s + suffix);
        // Editing ends before the manager is destroyed at the end of the scope.
        manager.EnterIdleState();
    }

private slots:
    void initTestCase()
    {
        m_shots = qEnvironmentVariable("CANTRELO_SHOTS");
        if (m_shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
        QDir().mkpath(m_shots);
    }

    void small() { Shoot({ 1280, 800 }); }
    void large() { Shoot({ 1920, 1080 }); }
};

QTEST_MAIN(TestSongbooksShots)
#include "tst_songbooks_shots.moc"
