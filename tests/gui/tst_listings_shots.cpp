// Pictures of the copyright search and the two listings with results, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE tests/gui_tst_listings_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"
#include "platform/Grid.h"
#include "search/RechercheCopyRight.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestListingsShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    // Processes pending events so the grab shows the latest state, then writes name.png into the
    // pictures folder.
    void Save(QWidget *widget, const QString &name)
    {
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

    // Runs the command through the router and looks up the child window by object name; the result
    // is null if no such window opened, which the callers check.
    static QWidget *Open(App &app, Command command, const QString &name)
    {
        app.router.Run(command);
        QCoreApplication::processEvents();
        return app.children.Find(name);
    }

    // Clicks the button found by object name, then processes events so the window has reacted
    // before the next step.
    static void Press(QWidget *window, const QString &button)
    {
        window->findChild<QPushButton *>(button)->click();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_shots = qEnvironmentVariable("CANTRELO_SHOTS");
        // Skipping in initTestCase skips every test of the class, so the normal test run takes no
        // pictures.
        if (m_shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
        QDir().mkpath(m_shots);
    }

    void windows()
    {
        // The drive comes from CANTRELO_SHOTS_DRIVE, the one filled by make-demo as shown in the
        // header.
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        frame.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        // Closes whatever the start opened, so each picture shows only the window under test.
        app.children.CloseAll();

        QWidget *copyright = Open(app, Command::ChercherCopyright, u"RechercheCopyRight"_s);
        QVERIFY(copyright);
        // Pictures are taken of the whole frame, not of the child window alone.
        Save(&frame, u"recherchecopyright-empty"_s);
        copyright->findChild<QLineEdit *>(u"NomCopyRight"_s)->setText(u"EDITIONS"_s);
        Press(copyright, u"OK"_s);
        qobject_cast<RechercheCopyRight *>(copyright)->ChooseRow(0);
        Press(copyright, u"Chants"_s);
        Save(&frame, u"recherchecopyright"_s);
        app.children.CloseAll();

        QWidget *titles = Open(app, Command::ListerTitres, u"ListerChants"_s);
        QVERIFY(titles);
        titles->findChild<QLineEdit *>(u"Prefixe"_s)->setText(u"NOEL"_s);
        Press(titles, u"OK"_s);
        Save(&frame, u"listerchants"_s);
        app.children.CloseAll();

        QWidget *keys = Open(app, Command::ListerCles, u"ListerChantsCles"_s);
        QVERIFY(keys);
        Save(&frame, u"listerchantscles-empty"_s);
        keys->findChild<QLineEdit *>(u"Prefixe"_s)->setText(u"SOL"_s);
        Press(keys, u"OK"_s);
        Save(&frame, u"listerchantscles"_s);
        app.children.CloseAll();
    }
};

QTEST_MAIN(TestListingsShots)
#include "tst_listings_shots.moc"
