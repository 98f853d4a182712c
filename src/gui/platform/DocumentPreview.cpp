#include "platform/DocumentPreview.h"

#include "print/PrintDocument.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int kGap = 12;

} // namespace

class DocumentPreview::Pages : public QWidget
{
public:
    explicit Pages(DocumentPreview &preview)
        : QWidget(&preview)
        , m_preview(preview)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        const PrintDocument *document = m_preview.Document();
        if (!document)
            return;
        const double scale = m_preview.PixelsPerMm();
        const QSizeF paper = document->PaperMm() * scale;
        double top = kGap;
        for (int page = 0; page < document->PageCount(); ++page) {
            const QRectF sheet((width() - paper.width()) / 2, top, paper.width(), paper.height());
            if (sheet.intersects(event->rect())) {
                painter.fillRect(sheet, Qt::white);
                painter.save();
                painter.translate(sheet.topLeft());
                painter.setClipRect(QRectF(QPointF(), sheet.size()));
                document->PaintPage(painter, page, scale);
                painter.restore();
            }
            top += paper.height() + kGap;
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::RightButton)
            emit m_preview.rightClicked(event->globalPosition().toPoint());
        QWidget::mousePressEvent(event);
    }

private:
    DocumentPreview &m_preview;
};

DocumentPreview::DocumentPreview(QWidget *parent)
    : QScrollArea(parent)
    , m_pages(new Pages(*this))
{
    setObjectName(QStringLiteral("VSPrinter1"));
    setWidget(m_pages);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setToolTip(QStringLiteral("Clic droit pour exporter au format PDF."));
}

void DocumentPreview::SetDocument(const PrintDocument *document)
{
    m_document = document;
    Relayout();
    m_pages->update();
}

double DocumentPreview::PixelsPerMm() const
{
    if (!m_document)
        return 1;
    const double available = viewport()->width() - 2 * kGap;
    return qMax(0.5, available / m_document->PaperMm().width());
}

void DocumentPreview::Relayout()
{
    const int width = viewport()->width();
    if (!m_document) {
        m_pages->resize(width, viewport()->height());
        return;
    }
    const double pageHeight = m_document->PaperMm().height() * PixelsPerMm();
    const int height = int(m_document->PageCount() * (pageHeight + kGap)) + kGap;
    m_pages->resize(width, qMax(height, viewport()->height()));
}

void DocumentPreview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    Relayout();
}

void DocumentPreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit rightClicked(event->globalPosition().toPoint());
    QScrollArea::mousePressEvent(event);
}
