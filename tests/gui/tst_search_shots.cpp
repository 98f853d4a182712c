// Pictures of the search windows with results inside the main window, and a PDF of their
// Ctrl+K list, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE xvfb-run -s "-screen 0 1920x1080x24"
//   tests/gui_tst_search_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"
#include "platform/Grid.h"
#include "print/PrintPreviewMDI.h"
#include "search/SongSearchWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSearchShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    void Save(QWidget *widget, const QString &name)
    {
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

private slots:
    void initTestCase()
    {
        m_shots = qEnvironmentVariable("CANTRELO_SHOTS");
        if (m_shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
        QDir().mkpath(m_shots);
    }

    void windowsWithResults()
    {
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        frame.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        app.children.CloseAll();
        const auto search = [&](Command command, const QString &name, const QString &box,
                                const QString &extract) {
            app.router.Run(command);
            QCoreApplication::processEvents();
            QWidget *window = app.children.Find(name);
            QVERIFY(window);
            window->findChild<QLineEdit *>(box)->setText(extract);
            qobject_cast<SongSearchWindow *>(window)->RunSearch();
            Save(&frame, name.toLower() + u"-1280"_s);
        };
        search(Command::ChercherAuteur, u"RechercheChantsAuteurs"_s, u"ExtraitNomAuteur"_s,
            u"MARTIN"_s);
        app.children.CloseAll();
        // The title search's rows become the found songs of the two other windows.
        search(Command::ChercherTitre, u"RechercheChantsTitres"_s, u"Titre"_s, u"NOËL"_s);
        app.router.Run(Command::ChantsTrouves);
        QCoreApplication::processEvents();
        Save(&frame, u"listerecherche-1280"_s);
        app.router.Run(Command::ImprimerChantsTrouves);
        QCoreApplication::processEvents();
        Save(&frame, u"imprimerchtrecherches-1280"_s);

        // Ctrl+K on the found-songs list: the table in the preview, then to PDF.
        app.router.Run(Command::ChantsTrouves);
        QCoreApplication::processEvents();
        QWidget *list = app.children.Find(u"ListeRecherche"_s);
        // The window's Ctrl+K is a shortcut: it needs the frame active, with or without a
        // window manager.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        Grid *grid = list->findChild<Grid *>(u"ListeChants"_s);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Save(&frame, u"ctrlk-preview-1280"_s);
        auto *preview = qobject_cast<PrintPreviewMDI *>(app.children.Find(u"PrintPreviewMDI"_s));
        QVERIFY(preview);
        QVERIFY(preview->Document().WritePdf(m_shots + u"/ctrlk-list.pdf"_s, u"Liste de chants"_s));
    }
};

QTEST_MAIN(TestSearchShots)
#include "tst_search_shots.moc"
