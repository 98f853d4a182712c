#pragma once

#include "print/PrintDocument.h"

#include <QDialog>

class App;
class DocumentPreview;

// The modal preview of a flowing document (a personal list, a theme): the caller builds the
// document, each page numbered at the bottom right, then shows the window.
class PrintPreview : public QDialog
{
    Q_OBJECT
public:
    PrintPreview(App &app, QWidget *parent = nullptr);

    PrintDocument &Document() { return m_document; }
    int exec() override;

private:
    App &m_app;
    PrintDocument m_document;
    DocumentPreview *m_preview = nullptr;
};
