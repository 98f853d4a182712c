#include "print/PrintPreviewMDI.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "platform/DocumentPreview.h"
#include "platform/DocumentPrinter.h"
#include "print/PdfExport.h"

#include <QKeyEvent>
#include <QMdiArea>

PrintPreviewMDI::PrintPreviewMDI(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QString::fromLatin1(kName));
    m_preview = PdfExport::AddPreviewPane(app, *this, m_document);
    if (const QMdiArea *area = app.children.Area())
        resize(area->viewport()->size());
}

void PrintPreviewMDI::Refresh()
{
    m_preview->SetDocument(&m_document);
}

void PrintPreviewMDI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        DocumentPrinter::Print(m_document, m_app.prompter(), windowTitle());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        ChildWindows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
