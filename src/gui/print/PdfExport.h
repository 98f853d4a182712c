#pragma once

#include <QPoint>
#include <QString>

class App;
class PrintDocument;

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
};
