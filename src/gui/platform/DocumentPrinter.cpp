#include "platform/DocumentPrinter.h"

#include "platform/Prompter.h"
#include "print/PrintDocument.h"

#include <QPrinter>

bool DocumentPrinter::Print(const PrintDocument &document, Prompter &prompter, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    // The document places everything from the sheet's corner itself.
    printer.setFullPage(true);
    printer.setDocName(title);
    printer.setCopyCount(document.Copies());
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(document.Orientation());
    if (!prompter.PrintSetup(printer))
        return false;
    return document.Render(printer);
}
