#pragma once

#include "print/PrintDocument.h"

#include <QWidget>

class App;
class DocumentPreview;

// The frame's table preview: one window, filled by each list's Ctrl+K. Enter prints it through
// the print dialog; Escape closes it; a right click offers its "Export PDF" menu.
class PrintPreviewMDI : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto kName = "PrintPreviewMDI";

    PrintPreviewMDI(App &app, QWidget *parent = nullptr);

    PrintDocument &Document() { return m_document; }
    // Shows the document again after it was rebuilt.
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    App &m_app;
    PrintDocument m_document;
    DocumentPreview *m_preview = nullptr;
};
