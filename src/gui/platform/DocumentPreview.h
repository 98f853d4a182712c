#pragma once

#include <QScrollArea>

class PrintDocument;

// A print document on screen: its pages one under the other on a grey ground, as wide as the
// view allows. A right click is handed to the window (its "Export PDF" menu).
class DocumentPreview : public QScrollArea
{
    Q_OBJECT
public:
    explicit DocumentPreview(QWidget *parent = nullptr);

    // The document shown; it must outlive the preview or be replaced first. nullptr: none.
    void SetDocument(const PrintDocument *document);
    const PrintDocument *Document() const { return m_document; }
    // Screen pixels per millimetre at which the pages are drawn.
    double PixelsPerMm() const;

signals:
    void rightClicked(const QPoint &globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    class Pages;
    void Relayout();

    const PrintDocument *m_document = nullptr;
    Pages *m_pages = nullptr;
};
