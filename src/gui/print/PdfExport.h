#pragma once

#include <QPoint>
#include <QString>

class App;
class DocumentPreview;
class PrintDocument;
class QWidget;

// A built document saved as a PDF file the user names, then opened if asked.
class PdfExport
{
public:
    // Suggests the title (its forbidden characters replaced) in "Mes chants". A cancelled dialog
    // writes nothing and says nothing; a failed write keeps any earlier file of that name and
    // says so.
    static void ExportPdf(App &app, const PrintDocument &document, const QString &title);
    // The preview's "Export PDF" menu: "Exporter au format PDF" exports under the title,
    // "Imprimer" prints through the print dialog.
    static void RunExportMenu(
        App &app, const PrintDocument &document, const QString &title, const QPoint &globalPos);
    // Fills a preview window with the pane showing document, whose right click offers the
    // "Export PDF" menu under the window's caption.
    static DocumentPreview *AddPreviewPane(
        App &app, QWidget &window, const PrintDocument &document);
};
