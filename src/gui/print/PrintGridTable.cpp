#include "print/PrintGridTable.h"

#include "app/App.h"
#include "platform/Grid.h"
#include "platform/GridTable.h"
#include "print/ListPrintTexts.h"
#include "print/PrintPreviewMDI.h"

#include <QClipboard>
#include <QGuiApplication>

void PrintGridTable::Run(App &app, const Grid &grid, int columns, const QString &title, bool print)
{
    if (grid.RowCount() == 0 || columns <= 0)
        return;
    app.progress.SetBusy(true);
    const ListTableSource list = GridTable::Source(grid, columns);
    QGuiApplication::clipboard()->setText(ListPrintTexts::ClipboardText(list.Texts(columns)));
    if (print) {
        QWidget *window = app.children.BringToFront(QString::fromLatin1(PrintPreviewMDI::kName),
            [&app] { return new PrintPreviewMDI(app); });
        if (auto *preview = qobject_cast<PrintPreviewMDI *>(window)) {
            ListDocument::BuildTable(
                preview->Document(), list, columns, title, app.session.settings.PrintFontName);
            preview->setWindowTitle(ListPrintTexts::PreviewCaption(title));
            preview->Refresh();
        }
    }
    app.progress.SetBusy(false);
}
