#include "print/PrintPreview.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/WindowHelpers.h"
#include "platform/DocumentPreview.h"
#include "print/ListDocument.h"
#include "print/PdfExport.h"

#include <QMainWindow>
#include <QVBoxLayout>

PrintPreview::PrintPreview(App &app, QWidget *parent)
    : QDialog(parent ? parent : app.MainWindow())
    , m_app(app)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowIcon(app.Popups().Picture(QStringLiteral("PictureImprimante")));
    m_preview = new DocumentPreview(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    connect(m_preview, &DocumentPreview::rightClicked, this, [this](const QPoint &at) {
        PdfExport::RunExportMenu(m_app, m_document, windowTitle(), at);
    });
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
