// Pictures of the personal list window inside the main window, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE tests/gui_tst_reunion_shots
// Skipped in the normal test run. The list is replaced by 20 songs of the demo database.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "lists/PersonalList.h"
#include "lists/PersonalListFile.h"
#include "lists/Reunion.h"
#include "lists/ReunionEditor.h"
#include "platform/Grid.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Draws the personal list window inside the main window at two frame sizes, first as loaded and
// then in the middle of an edit, into the folder named by CANTRELO_SHOTS.
class TestReunionShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    // Pending layout and paint events run first so that the grab shows the final state; a failed
    // write fails the test.
    void Save(QWidget *widget, const QString &name)
    {
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

    // Seeds the list file on the drive, opens the list window alone in the frame, takes one shot,
    // then edits row 3 and takes a second.
    void Shoot(const QSize &size)
    {
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        App &app = run.app();
        PersonalList list;
        const int songs = app.session.database.Counts().SongCount;
        for (int i = 0; i < 19; ++i)
            list.AddSong(app.session.database, 1 + i * 7 % songs);
        // A free row with no song number at index 3, the row edited below.
        list.Rows().insert(3, { u"Mi"_s, u"CHANT D'ENVOI (HORS BASE)"_s, {} });
        QVERIFY(PersonalListFile::Save(PersonalListFile::PathIn(app.session.folders), list.Rows())
                    .Ok());
        app.session.listSettings.ListTitle = u"CULTE DU 14 DÉCEMBRE"_s;
        MenusMDI &frame = run.Frame();
        frame.resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Closes whatever the start opened, so that the list window is the only child in the
        // shots.
        app.children.CloseAll();
        app.router.Run(Command::ListesPersonnalisees);
        QCoreApplication::processEvents();
        auto *window = qobject_cast<Reunion *>(app.children.Find(u"Reunion"_s));
        QVERIFY(window);
        // Each file name ends with the frame width, for example "-1280".
        const QString suffix = u'-' + QString::number(size.width());
        Save(&frame, u"reunion"_s + suffix);

        window->findChild<Grid *>(u"ListeChants"_s)->SetSelectedRow(3);
        window->EditSelectedRow();
        // The text is set directly, leaving a partly typed title in the editor for the picture.
        window->Editor().Title()->setText(u"CHANT D'ENVOI (HORS BA"_s);
        Save(&frame, u"reunion-edit"_s + suffix);
        window->Editor().Restore();
        app.children.CloseAll();
    }

private slots:
    // A skip in initTestCase skips every test slot of the class.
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

QTEST_MAIN(TestReunionShots)
#include "tst_reunion_shots.moc"
