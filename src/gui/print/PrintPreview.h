#pragma once

#include "print/PrintDocument.h"
#include "util/TextParagraph.h"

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

    // A flowing printout (the personal list, a theme's songs): its paragraphs laid out centred
    // under the hourglass, then shown modally under the caption, which also titles its PDF.
    static void ShowParagraphs(App &app, const QString &caption, const TextParagraphs &paragraphs,
        QWidget *parent = nullptr);

private:
    App &m_app;
    PrintDocument m_document;
    DocumentPreview *m_preview = nullptr;
};
