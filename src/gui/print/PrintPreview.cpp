#include "print/PrintPreview.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/WindowHelpers.h"
#include "platform/DocumentPreview.h"
#include "print/ListDocument.h"
#include "print/ParagraphDocument.h"
#include "print/PdfExport.h"

#include <QMainWindow>

PrintPreview::PrintPreview(App &app, QWidget *parent)
    : QDialog(parent ? parent : app.MainWindow())
    , m_app(app)
{
    setObjectName(QStringLiteral("PrintPreview"));
    m_preview = PdfExport::AddPreviewPane(app, *this, m_document);
    ListDocument::NumberPages(m_document, app.session.settings.PrintFontName);
}

int PrintPreview::exec()
{
    if (const QMainWindow *frame = m_app.MainWindow()) {
        resize(frame->frameGeometry().size());
        WindowHelpers::CentreOverMainWindow(this, frame);
    }
    m_preview->SetDocument(&m_document);
    return QDialog::exec();
}

void PrintPreview::ShowParagraphs(
    App &app, const QString &caption, const TextParagraphs &paragraphs, QWidget *parent)
{
    PrintPreview preview(app, parent);
    app.progress.SetBusy(true);
    ParagraphDocument::Build(preview.Document(), paragraphs, app.session.settings.PrintFontName);
    app.progress.SetBusy(false);
    preview.setWindowTitle(caption);
    preview.exec();
}
