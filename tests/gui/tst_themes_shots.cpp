// Pictures of the theme windows over the demo database, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   cantrelo-cli --drive DRIVE theme-add NOËL (and marks with theme-mark)
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE tests/gui_tst_themes_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"
#include "collections/Gestion_Themes.h"
#include "platform/Grid.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Saves pictures of the four theme windows into the folder named by CANTRELO_SHOTS; initTestCase
// skips every slot when that variable is empty.
class TestThemesShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    void Save(QWidget *widget, const QString &name)
    {
        // Pending events are handled before grabbing, so the picture shows the state the last step
        // left. A failed save ends only this helper, not the calling slot.
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

    // The theme named NOËL when there is one, else the first.
    static void ChooseTheme(QWidget *window)
    {
        // The search stops at the first row whose first cell is NOËL. When no row matches, row
        // ends at RowCount and is reset to 0.
        auto *themes = window->findChild<Grid *>(u"ListThemes"_s);
        int row = 0;
        while (row < themes->RowCount() && themes->CellText(row, 0) != u"NOËL"_s)
            ++row;
        row = row < themes->RowCount() ? row : 0;
        // The row is selected and rowClicked is emitted, as a mouse click on it would do.
        themes->SetSelectedRow(row);
        emit themes->rowClicked(row);
    }

private slots:
    void initTestCase()
    {
        m_shots = qEnvironmentVariable("CANTRELO_SHOTS");
        if (m_shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
        QDir().mkpath(m_shots);
    }

    void windows()
    {
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        app.children.CloseAll();
        // Sets the context song before running the command. After CloseAll, the first open child
        // is the window just opened; value gives null if none opened.
        const auto open = [&](Command command, int song) {
            app.session.shared.ContextSongNumber = qint16(song);
            app.router.Run(command);
            QCoreApplication::processEvents();
            return app.children.Open().value(0);
        };

        // The manager is built directly as its own top-level widget, so its picture is taken from
        // the dialog itself rather than from the frame.
        Gestion_Themes manager(app);
        manager.show();
        ChooseTheme(&manager);
        Save(&manager, u"gestion_themes"_s);
        manager.close();

        ChooseTheme(open(Command::ThemesEtChants, 0));
        Save(&frame, u"themes_chants"_s);
        app.children.CloseAll();

        ChooseTheme(open(Command::ChantsTheme, 0));
        // A second song row is selected in the Chants du thème window before its picture is taken.
        app.children.Open().value(0)->findChild<Grid *>(u"ListeChants"_s)->SetSelectedRow(1);
        Save(&frame, u"impress_theme"_s);
        app.children.CloseAll();

        // The window for one song's themes opens on song 12 through the shared context.
        open(Command::ChantEtThemes, 12);
        Save(&frame, u"theme_1_chant"_s);
        app.children.CloseAll();
    }
};

QTEST_MAIN(TestThemesShots)
#include "tst_themes_shots.moc"
