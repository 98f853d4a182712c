// The print windows over a small database: the song sheet window (references, contract, PDF
// export, configuration, closing), the print prompt of F4, the table preview of Ctrl+K, and one
// document drawn alike to a PDF file and to a printer.

#include "ScriptedPrompter.h"
#include "SongsGuiFixture.h"
#include "app/App.h"
#include "platform/DocumentPreview.h"
#include "platform/DocumentPrinter.h"
#include "platform/Grid.h"
#include "print/ChoixReference.h"
#include "print/PrintGridTable.h"
#include "print/PrintPreviewMDI.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// findChild searches all descendants by object name. A missing name logs a warning naming it and
// returns null.
template <typename T> T *Child(QWidget *window, const QString &name)
{
    T *child = window->findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// When no push button has that name, nothing is clicked, and only Child's warning and a later
// failing check show it.
void Click(QWidget *window, const QString &name)
{
    if (auto *button = Child<QPushButton>(window, name))
        button->click();
}

// Runs check on the modal window once it shows (the caller then opens it).
void WhenModal(const QString &name, std::function<void(QWidget *)> check)
{
    // singleShot with zero delay queues the check on the event loop, so it runs only once the
    // caller's exec() starts the modal loop; the caller must open the window right after. QVERIFY
    // and QCOMPARE inside the lambda return from the lambda only: a failure is recorded, but the
    // test function carries on.
    QTimer::singleShot(0, [name, check] {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        QCOMPARE(window->objectName(), name);
        check(window);
    });
}

// qobject_cast gives null when the window is not a ChoixReference.
ChoixReference *Sheet(QWidget *window)
{
    return qobject_cast<ChoixReference *>(window);
}

// Returns the family and point size of the first text item on page one that begins with "Couplet",
// e.g. "Arial 20". Returns an empty string when no such item exists.
QString FirstLyricsFont(const PrintDocument &document)
{
    for (const PageItem &item : document.Pages().front().items) {
        if (const auto *text = std::get_if<PageText>(&item))
            if (text->text.startsWith(u"Couplet"_s))
                return text->font.family + u' ' + QString::number(text->font.points);
    }
    return {};
}

// Word positions of a PDF file's first page, as pdftotext reads them.
QStringList WordBoxes(const QString &pdf)
{
    // With "-" as the output name, pdftotext -bbox writes its HTML to stdout, and only the trimmed
    // <word ...> lines with their coordinates are kept. If the tool is absent, the list comes back
    // empty; if it overruns the 30-second wait, the list holds only what was read so far.
    QProcess process;
    process.start(u"pdftotext"_s, { u"-bbox"_s, pdf, u"-"_s });
    process.waitForFinished(30000);
    QStringList words;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(u"<word"_s))
            words.append(line.trimmed());
    }
    return words;
}

} // namespace

// Each test builds its own SongsGuiFixture. Windows run with exec() are driven by a WhenModal
// callback registered just before the call.
class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    // With PRG3.TXT deleted, the sheet for song 3 reports empty lyrics and exec() returns
    // Rejected. The file is not created again, and the context song number goes back to 0.
    void missingLyricsCloseTheWindow()
    {
        SongsGuiFixture f;
        QVERIFY(QFile::remove(f.LyricsFile(u"PRG3.TXT"_s)));
        QVERIFY(f.Start());
        f.app().session.shared.ContextSongNumber = 3;
        // Queued before exec(), since the message is raised while the sheet runs.
        f.prompter().AnswerMessage(PromptAnswer::Ok);
        ChoixReference sheet(f.app());
        QCOMPARE(sheet.exec(), int(QDialog::Rejected));
        QCOMPARE(f.prompter().Last().text, u"Fichier des paroles vide"_s);
        QCOMPARE(f.prompter().Last().icon, PromptIcon::Information);
        QVERIFY(!QFile::exists(f.LyricsFile(u"PRG3.TXT"_s)));
        QCOMPARE(f.app().session.shared.ContextSongNumber, qint16(0));
    }

    // Song 5 is linked as number 2 of ABC and number 9 of OREUN. The combo lists ABC 2 first even
    // though Oreun was added first, yet it starts on OREUN 9. The contract typed in the window
    // ends up in listSettings, and both context fields are cleared once the window closes.
    void referenceAndContract()
    {
        SongsGuiFixture f;
        const int oreun = f.drive.AddSongbook(u"Oreun"_s, u"OREUN"_s);
        const int abc = f.drive.AddSongbook(u"Abc"_s, u"ABC"_s);
        f.drive.AddLink(abc, 5, 2);
        f.drive.AddLink(oreun, 5, 9);
        QVERIFY(f.Start());
        f.app().session.listSettings.ContractNumber = u"AB12"_s;
        SharedState &shared = f.app().session.shared;
        shared.ContextSongNumber = 5;
        QString chosen;
        QStringList listed;
        QString typed;
        WhenModal(u"ChoixReference"_s, [&](QWidget *window) {
            auto *reference = Child<QComboBox>(window, u"Reference"_s);
            chosen = reference->currentText();
            for (int i = 0; i < reference->count(); ++i)
                listed.append(reference->itemText(i));
            reference->lineEdit()->clear();
            reference->lineEdit()->setFocus();
            // Sixteen letters typed into the emptied box come back as the first fifteen in
            // capitals, "ABCDEFGHIJKLMNO".
            QTest::keyClicks(reference->lineEdit(), u"abcdefghijklmnop"_s);
            typed = reference->currentText();
            auto *contract = Child<QLineEdit>(window, u"Contrat"_s);
            contract->setText(u"CD34"_s);
            // The contract number CD34 is checked after exec() returns. The document read right
            // after this click still has its lyrics at Arial 20.
            Click(window, u"OK"_s);
            QCOMPARE(FirstLyricsFont(Sheet(window)->Document()), u"Arial 20"_s);
            Click(window, u"Annuler"_s);
        });
        ChoixReference sheet(f.app());
        sheet.exec();
        QCOMPARE(chosen, u"OREUN 9"_s);
        QCOMPARE(listed, (QStringList { u"ABC 2"_s, u"OREUN 9"_s }));
        QCOMPARE(typed, u"ABCDEFGHIJKLMNO"_s);
        QCOMPARE(f.app().session.listSettings.ContractNumber, u"CD34"_s);
        QCOMPARE(shared.ContextSongNumber, qint16(0));
        QVERIFY(shared.ContextReference.isEmpty());
    }

    // The reference box starts on the context reference. A first export whose file prompt is
    // cancelled writes nothing and shows no message. The second, started from the preview's menu,
    // writes the file and, after Yes, has the prompter open it.
    void exportToPdf()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        f.app().session.shared.ContextSongNumber = 7;
        f.app().session.shared.ContextReference = u"CHR 12"_s;
        const QString pdf = f.drive.Drive() + u"/chant.pdf"_s;
        QString reference;
        WhenModal(u"ChoixReference"_s, [&](QWidget *window) {
            reference = Child<QComboBox>(window, u"Reference"_s)->currentText();
            // Cancelled: nothing written, nothing said.
            f.prompter().AnswerFile(QString());
            // The export button, with the file prompt answered by an empty name.
            Click(window, u"Cmd_exportPDF"_s);
            QVERIFY(!QFile::exists(pdf));
            // "<P>" of the preview's menu.
            f.prompter().ChooseMenuEntry(u"ExporterPDF"_s);
            f.prompter().AnswerFile(pdf);
            f.prompter().AnswerMessage(PromptAnswer::Yes);
            // Emitting the preview's signal shows its menu without a real mouse event. The three
            // queued answers are used in order: the menu choice, the file name, then Yes to
            // opening.
            emit Child<DocumentPreview>(window, u"VSPrinter1"_s)->rightClicked(QPoint(5, 5));
            Click(window, u"Annuler"_s);
        });
        ChoixReference sheet(f.app());
        sheet.exec();
        QCOMPARE(reference, u"CHR 12"_s);
        QVERIFY(QFile::exists(pdf));
        // shown records every prompt in order, so index 0 is the cancelled export's file prompt
        // and the last is the question raised after the second export.
        const auto &shown = f.prompter().shown;
        QCOMPARE(shown[0].kind, ScriptedPrompter::Kind::SaveFile);
        QCOMPARE(shown[0].file.caption, u"Enregistrer sous..."_s);
        QCOMPARE(shown[0].file.folder, f.app().session.folders.SongsDocumentsFolder);
        QVERIFY(shown[0].file.suggestedName.startsWith(u"Chant 7"_s));
        QCOMPARE(shown.last().text,
            u"Le fichier "_s + pdf + u" vient d'être créé.\r\nFaut-il l'ouvrir ?"_s);
        QCOMPARE(shown.last().icon, PromptIcon::Question);
        // The Yes answer makes the prompter open the new file, recorded as a local-file URL in
        // openedUrls.
        QCOMPARE(f.prompter().openedUrls, QList<QUrl> { QUrl::fromLocalFile(pdf) });
    }

    // Changing the lyrics size in the configuration window rebuilds the sheet's document, from 20
    // points before to 30 after.
    void configurationRebuildsThePreview()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        f.app().session.shared.ContextSongNumber = 2;
        QString before;
        QString after;
        WhenModal(u"ChoixReference"_s, [&](QWidget *window) {
            before = FirstLyricsFont(Sheet(window)->Document());
            // Registered before the click on Configuration, whose modal loop runs it. The outer
            // callback resumes once cmdOK has closed that window.
            WhenModal(u"Config_Impression_Cht"_s, [](QWidget *configuration) {
                Child<QScrollBar>(configuration, u"Taille_Texte_Imp"_s)->setValue(30);
                Click(configuration, u"cmdOK"_s);
            });
            Click(window, u"Configuration"_s);
            after = FirstLyricsFont(Sheet(window)->Document());
            Click(window, u"Annuler"_s);
        });
        ChoixReference sheet(f.app());
        sheet.exec();
        QCOMPARE(before, u"Arial 20"_s);
        QCOMPARE(after, u"Arial 30"_s);
    }

    // The prompt stays open between songs. 13 is refused with an error naming 12 as the highest
    // number, "CHR 12" then opens the sheet, and after the sheet closes the prompt is still
    // visible until Fermer.
    void printPromptAsksSongAfterSong()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.app().router.IsAvailable(Command::Imprimer));
        QString printed;
        WhenModal(u"ImprimerLesChants"_s, [&](QWidget *prompt) {
            auto *entry = Child<QLineEdit>(prompt, u"NumeroChant"_s);
            entry->setText(u"13"_s);
            // Answers the range error raised by the first Imprimer click.
            f.prompter().AnswerMessage(PromptAnswer::Ok);
            Click(prompt, u"Imprimer"_s);
            entry->setText(u"CHR 12"_s);
            // Registered before the second click, which opens the sheet for CHR 12 as a nested
            // modal window.
            WhenModal(u"ChoixReference"_s, [&](QWidget *sheet) {
                printed = Child<QComboBox>(sheet, u"Reference"_s)->currentText();
                Click(sheet, u"Annuler"_s);
            });
            Click(prompt, u"Imprimer"_s);
            QVERIFY(prompt->isVisible());
            Click(prompt, u"Fermer"_s);
        });
        f.app().router.Run(Command::Imprimer);
        // The message has two spaces before the highest song number.
        QCOMPARE(
            f.prompter().shown.first().text, u"Un N° de Chant doit être compris entre 1 et  12"_s);
        QCOMPARE(f.prompter().shown.first().icon, PromptIcon::Error);
        QCOMPARE(printed, u"CHR 12"_s);
    }

    // The grid has three columns but the call passes 2, and the clipboard gets only the first two.
    // A non-breaking space inside a cell is dropped ("1", NBSP, "234" becomes "1234"), and each
    // row ends with "\r\n". In both the window title and the suggested PDF name, the title's "/"
    // becomes "-" and its comma disappears.
    void tablePreviewAndClipboard()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        Grid grid;
        grid.SetColumns({ u"Titre"_s, u"N°"_s, u"Caché"_s });
        grid.SetColumnWidthTwips(0, 3000);
        grid.SetColumnWidthTwips(1, 800);
        PrintGridTable::Run(f.app(), grid, 2, u"Vide"_s, true);
        // With no row, Run opens no preview window at all.
        QVERIFY(!f.app().children.Find(u"PrintPreviewMDI"_s)); // no row: nothing at all
        grid.AddRow(u"Chant un\t1"_s + QChar(0x00A0) + u"234\tx"_s);
        grid.AddRow(u"Chant deux\t2\ty"_s);
        PrintGridTable::Run(f.app(), grid, 2, u"Chants / fêtes, Noël"_s, true);
        // The same Run call also fills the clipboard with the visible columns.
        QCOMPARE(QGuiApplication::clipboard()->text(),
            u"Titre\tN°\r\nChant un\t1234\r\nChant deux\t2\r\n"_s);
        auto *preview
            = qobject_cast<PrintPreviewMDI *>(f.app().children.Find(u"PrintPreviewMDI"_s));
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), u"Chants - fêtes Noël"_s);
        QCOMPARE(preview->Document().PageCount(), 1);
        const QString pdf = f.drive.Drive() + u"/table.pdf"_s;
        f.prompter().ChooseMenuEntry(u"ExporterPDF"_s);
        f.prompter().AnswerFile(pdf);
        f.prompter().AnswerMessage(PromptAnswer::No);
        // The menu comes first, then its file prompt: shown[0] is the menu and shown[1] the save
        // dialog. The No answer declines opening the file.
        emit preview->findChild<DocumentPreview *>()->rightClicked(QPoint(5, 5));
        QVERIFY(f.prompter().shown[1].file.suggestedName == u"Chants - fêtes Noël.pdf"_s);
        QVERIFY(QFile::exists(pdf));
    }

    // CANTRELO_SHOTS=DIR: the song sheet window of the main window's size (1280 x 800), saved
    // for a look by eye; skipped otherwise.
    void sheetWindowShot()
    {
        // The screenshot is taken only when the variable names a folder; otherwise the test is
        // skipped.
        const QString shots = qEnvironmentVariable("CANTRELO_SHOTS");
        if (shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set");
        SongsGuiFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.app().router.IsAvailable(Command::ImprimerChant));
        f.app().session.shared.ContextSongNumber = 12;
        f.app().session.shared.ContextReference = u"CHR 12"_s;
        WhenModal(u"ChoixReference"_s, [&](QWidget *window) {
            // Gives the window time to lay out and paint before grab().
            QTest::qWait(200);
            QVERIFY(window->grab().save(shots + u"/ChoixReference-1280.png"_s));
            Click(window, u"Annuler"_s);
        });
        ChoixReference sheet(f.app());
        sheet.exec();
    }

    // One document, written straight to a PDF and printed to a PDF file through DocumentPrinter,
    // has to put the same words at the same coordinates.
    void pdfAndPrinterPlaceTextAlike()
    {
        SongsGuiFixture f;
        QVERIFY(f.Start());
        f.app().session.shared.ContextSongNumber = 12;
        const QString direct = f.drive.Drive() + u"/direct.pdf"_s;
        const QString printed = f.drive.Drive() + u"/printer.pdf"_s;
        WhenModal(u"ChoixReference"_s, [&](QWidget *window) {
            const PrintDocument &document = Sheet(window)->Document();
            QVERIFY(document.WritePdf(direct));
            // The prompter's print answer sends the printer output to the file named by printed.
            f.prompter().AnswerPrint(printed);
            QVERIFY(DocumentPrinter::Print(document, f.prompter(), u"Douce nuit"_s));
            Click(window, u"Annuler"_s);
        });
        ChoixReference sheet(f.app());
        sheet.exec();
        const QStringList words = WordBoxes(direct);
        // More than ten words ensures the comparison below is not between two empty lists, as
        // happens when pdftotext produces nothing.
        QVERIFY(words.size() > 10);
        QCOMPARE(WordBoxes(printed), words);
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
