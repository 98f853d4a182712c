// Pictures of the update and export windows over the demo database, centred over the 1280 x 800
// main window, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE tests/gui_tst_update_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "app/WindowHelpers.h"
#include "maintenance/Format_Texte.h"
#include "maintenance/MAJ_BdDonnees.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestUpdateShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    // The frame with the dialog drawn where it stands over it.
    void Save(QWidget &frame, QWidget &dialog, const QString &name)
    {
        QCoreApplication::processEvents();
        QPixmap picture = frame.grab();
        QPainter painter(&picture);
        painter.drawPixmap(dialog.pos() - frame.pos(), dialog.grab());
        painter.end();
        QVERIFY(picture.save(m_shots + u'/' + name + u".png"_s));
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
        frame.move(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();

        MAJ_BdDonnees update(app, &frame, [](const QString &) {
            UpdateSource cd = UpdateSource::Folder(u"/media/cdrom"_s);
            cd.label = u"/media/cdrom [MAJ_CANTRELO]"_s;
            cd.optical = true;
            return QList<UpdateSource> { UpdateSource::Folder(u"/media/usb"_s), cd };
        });
        update.show();
        WindowHelpers::CentreOverMainWindow(&update, &frame);
        QVERIFY(QTest::qWaitForWindowExposed(&update));
        Save(frame, update, u"maj_bddonnees"_s);
        update.close();

        Format_Texte exporter(app, &frame);
        exporter.show();
        WindowHelpers::CentreOverMainWindow(&exporter, &frame);
        QVERIFY(QTest::qWaitForWindowExposed(&exporter));
        Save(frame, exporter, u"format_texte"_s);
    }
};

QTEST_MAIN(TestUpdateShots)
#include "tst_update_shots.moc"
