#include "print/PdfExport.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "platform/DocumentPreview.h"
#include "platform/DocumentPrinter.h"
#include "print/ListPrintTexts.h"
#include "print/PrintDocument.h"

#include <QDir>
#include <QUrl>
#include <QVBoxLayout>

void PdfExport::ExportPdf(App &app, const PrintDocument &document, const QString &title)
{
    const Folders &folders = app.session.folders;
    FileRequest request;
    request.caption = QStringLiteral("Enregistrer sous...");
    request.folder = folders.SongsDocumentsFolder;
    request.suggestedName = ListPrintTexts::SanitizeFileName(title) + QStringLiteral(".pdf");
    request.filter = QStringLiteral("Fichier au format pdf (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    const QString file = app.prompter().SaveFileName(request);
    if (!file.isEmpty()) {
        if (!document.WritePdf(file, title)) {
            app.prompter().Error(QStringLiteral("Impossible d'écrire le fichier ") + file + u'.');
        } else if (app.prompter().Ask(QStringLiteral("Le fichier ") + file
                           + QStringLiteral(" vient d'être créé.\r\nFaut-il l'ouvrir ?"),
                       PromptButtons::YesNo)
            == PromptAnswer::Yes) {
            app.prompter().OpenUrl(QUrl::fromLocalFile(file));
        }
    }
    // The program keeps its root folder as the current folder, whatever the dialog did.
    QDir::setCurrent(folders.RootFolder());
}

void PdfExport::RunExportMenu(
    App &app, const PrintDocument &document, const QString &title, const QPoint &globalPos)
{
    switch (app.Popups().ShowExportMenu(globalPos)) {
    case ExportCommand::Pdf:
        ExportPdf(app, document, title);
        break;
    case ExportCommand::Print:
        DocumentPrinter::Print(document, app.prompter(), title);
        break;
    case ExportCommand::None:
        break;
    }
}

DocumentPreview *PdfExport::AddPreviewPane(App &app, QWidget &window, const PrintDocument &document)
{
    window.setWindowIcon(app.Popups().Picture(QStringLiteral("PictureImprimante")));
    auto *preview = new DocumentPreview(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    QObject::connect(preview, &DocumentPreview::rightClicked, &window,
        [&app, &window, &document](
            const QPoint &at) { RunExportMenu(app, document, window.windowTitle(), at); });
    return preview;
}
