#include "platform/PictureBox.h"

#include "platform/WinColour.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_font(QStringLiteral("Arial"))
{
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void PictureBox::Cls()
{
    m_lines.clear();
    update();
}

void PictureBox::SetPrintFont(const QString &family, double points, bool bold, bool underline)
{
    m_font = QFont(family);
    m_font.setPointSizeF(points);
    m_font.setBold(bold);
    m_font.setUnderline(underline);
}

void PictureBox::SetForeColour(int rgb)
{
    m_colour = WinColour::ToColor(rgb);
}

void PictureBox::SetBackColour(int rgb)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, WinColour::ToColor(rgb));
    setPalette(p);
}

int PictureBox::PrintCentred(const QString &text)
{
    m_lines.append({ text.trimmed(), m_font, m_colour, {}, false });
    Layout();
    update();
    return int(m_lines.size()) - 1;
}

void PictureBox::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::SetLink(int line, bool link)
{
    if (line >= 0 && line < m_lines.size())
        m_lines[line].link = link;
}

QSize PictureBox::ContentSize() const
{
    int width = 0;
    int height = 0;
    for (const Line &line : m_lines) {
        const QFontMetrics metrics(line.font);
        width = qMax(width, metrics.horizontalAdvance(line.text));
        height += metrics.lineSpacing();
    }
    return { width + 2 * m_margin, height + 2 * m_margin };
}

void PictureBox::Layout()
{
    const QSize content = ContentSize();
    // The block of lines sits in the middle when the box is taller than its lines.
    int y = qMax(m_margin, (height() - content.height()) / 2 + m_margin);
    for (Line &line : m_lines) {
        const QFontMetrics metrics(line.font);
        const int w = metrics.horizontalAdvance(line.text);
        line.rect = QRect((width() - w) / 2, y, w, metrics.lineSpacing());
        y += metrics.lineSpacing();
    }
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    for (const Line &line : m_lines) {
        painter.setFont(line.font);
        painter.setPen(line.colour);
        painter.drawText(line.rect, Qt::AlignCenter, line.text);
    }
    if (m_border >= 0) {
        painter.setPen(QPen(WinColour::ToColor(m_border), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

int PictureBox::LineAt(const QPoint &pos) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].rect.contains(pos))
            return i;
    }
    return -1;
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const int line = LineAt(event->position().toPoint());
    setCursor(line >= 0 && m_lines[line].link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit clicked(LineAt(event->position().toPoint()));
    event->accept();
}
