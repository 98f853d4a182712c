// Pictures of the saved-lists dialog and of the list printout, for a look by eye:
//   cantrelo-cli --drive DRIVE make-demo
//   CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE tests/gui_tst_savedlists_shots
// writes the dialog in both states, the preview of the printout and the printout as a PDF file
// (look at it with pdftoppm -png). Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/MenusMDI.h"
#include "lists/ImprimerReunion.h"
#include "lists/ListPrintout.h"
#include "lists/SavedLists.h"
#include "platform/Grid.h"
#include "print/ParagraphDocument.h"
#include "print/PrintPreview.h"
#include "util/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Seeds a list file and three saved lists, then draws the saved-lists dialog in its editing and
// choosing states, the printout preview and a PDF of that printout into the folder named by
// CANTRELO_SHOTS.
class TestSavedListsShots : public QObject
{
    Q_OBJECT

    QString m_shots;

    // Pending events run first so that the grab shows the final state; a failed write fails the
    // test.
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

    void dialogAndPrintout()
    {
        GuiApp run(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(run.Start());
        MenusMDI &frame = run.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        App &app = run.app();
        Session &session = app.session;
        QStringList rows;
        // At most 12 songs, fewer if the database is smaller; an unreadable song gives an empty
        // record, so its key is empty.
        for (int n = 1; n <= 12 && n <= session.database.Counts().SongCount; ++n) {
            const ChantRecord song = session.database.ReadSong(n).value_or(ChantRecord());
            // Rows follow the list file's layout: key, tab, trimmed title line, tab, number.
            rows.append(song.Cle + u'\t' + session.database.ReadTitleLine(n).trimmed() + u'\t'
                + QString::number(n));
        }
        // A free row, with no number.
        rows.append(u"\tCHANT HORS BASE\t"_s);
        TextFile::WriteLines(session.folders.DataFile(u"KVL-REUN"_s), rows);
        session.listSettings.ListTitle = u"CULTE DE NOËL"_s;
        session.listSettings.ListSubtitle = u"Veillée du 24 décembre"_s;

        // Each title is saved from the same list file, so the three saved lists share its rows.
        for (const QString &title : { u"PÂQUES"_s, u"BAPTÊMES & MARIAGES"_s, u"LOUANGE"_s })
            SavedLists::Save(session.database, session.listSettings, title, {},
                session.folders.DataFile(u"KVL-REUN"_s), true);
        // Zero is the value emptying the list sets in the reunion test; it is put back after the
        // saves, before the dialog opens.
        session.listSettings.SavedListNumber = 0;
        ImprimerReunion dialog(app);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Save(&dialog, u"imprimerreunion-editing"_s);
        // Switches the dialog to its choosing state; the signal below is emitted by hand, as a
        // click on row 0 would emit it.
        dialog.findChild<QPushButton *>(u"NouvelleListe"_s)->click();
        auto *grid = dialog.findChild<Grid *>(u"ListeListes"_s);
        grid->SetSelectedRow(0);
        emit grid->rowClicked(0);
        Save(&dialog, u"imprimerreunion-choosing"_s);

        // The Imprimer click below does not return while the modal preview is open, so this
        // zero-delay timer is queued first and runs inside the preview's loop; the short wait lets
        // the pages render, and reject ends the preview so that the click returns.
        QTimer::singleShot(0, [this] {
            auto *preview = qobject_cast<PrintPreview *>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QTest::qWait(200);
            Save(preview, u"printout-preview"_s);
            QVERIFY(preview->Document().WritePdf(m_shots + u"/printout.pdf"_s));
            preview->reject();
        });
        dialog.findChild<QPushButton *>(u"Imprimer"_s)->click();
        // Closes the dialog once the preview has gone.
        dialog.reject();
    }
};

QTEST_MAIN(TestSavedListsShots)
#include "tst_savedlists_shots.moc"
