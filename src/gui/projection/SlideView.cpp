#include "projection/SlideView.h"

#include "platform/InstalledFonts.h"
#include "platform/WinColour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

const QFont &BaseFont()
{
    static const QFont base(Slide::BaseFont());
    return base;
}

QString WithLineBreaks(QString text)
{
    // Qt's layouts break lines at the line separator; a lone carriage return is no break.
    text.replace(u'\n', QChar::LineSeparator);
    text.remove(u'\r');
    return text;
}

} // namespace

SlideView::SlideView() = default;

void SlideView::SetSlide(Slide &&slide)
{
    m_slide = std::move(slide);
    m_layouts.clear();
    m_layouts.resize(m_slide.rows.size());
}

void SlideView::RowsResized()
{
    m_layouts.clear();
    m_layouts.resize(m_slide.rows.size());
}

void SlideView::SetWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    RowsResized();
}

QFont SlideView::FontOf(const SlideRow &row)
{
    QFont font = row.font.isEmpty() ? BaseFont() : InstalledFonts::Or(row.font, BaseFont());
    font.setPointSizeF(Slide::EffectiveSize(row));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

double SlideView::ReliefOffset(double points)
{
    return std::max(1.0, std::round(points / 10));
}

double SlideView::Margin() const
{
    return std::max(8.0, m_width / 60.0);
}

SlideView::RowLayout &SlideView::LayoutOf(int row)
{
    RowLayout &layout = m_layouts[row];
    if (layout.height >= 0)
        return layout;
    const SlideRow &source = m_slide.rows[row];
    const QFont font = FontOf(source);
    if (source.IsBlank()) {
        layout.height = QFontMetricsF(font).lineSpacing();
        return layout;
    }
    auto text = std::make_unique<QTextLayout>(WithLineBreaks(source.text), font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setTextOption(option);
    text->setCacheEnabled(true);
    const double lineWidth = std::max(1.0, m_width - 2 * Margin());
    double y = 0;
    text->beginLayout();
    for (QTextLine line = text->createLine(); line.isValid(); line = text->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    text->endLayout();
    // A banner gets some air above and below its text.
    if (source.background)
        layout.padding = std::round(QFontMetricsF(font).lineSpacing() * 0.15);
    layout.height = std::ceil(y) + 2 * layout.padding;
    layout.text = std::move(text);
    return layout;
}

double SlideView::RowHeight(int row)
{
    return LayoutOf(row).height;
}

void SlideView::LayoutAll()
{
    for (int r = 0; r < m_slide.RowCount(); ++r)
        LayoutOf(r);
}

int SlideView::VisibleRows(int height)
{
    int count = 0;
    double y = 0;
    for (int r = m_slide.TopRow(); r < m_slide.RowCount(); ++r) {
        y += RowHeight(r);
        if (y > height && count > 0)
            break;
        ++count;
    }
    return count;
}

void SlideView::Paint(QPainter &painter, const QRect &area, const QSize &slide)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_background.Paint(painter, area, slide);
    // Whole rows only: a line cut by the bottom edge is not shown until it is scrolled up.
    const int last = m_slide.TopRow() + VisibleRows(slide.height());
    double top = 0;
    for (int r = m_slide.TopRow(); r < last && top < area.bottom() + 1; ++r) {
        const double height = RowHeight(r);
        if (top + height > area.top())
            PaintRow(painter, r, top);
        top += height;
    }
}

void SlideView::PaintRow(QPainter &painter, int row, double top)
{
    const SlideRow &source = m_slide.rows[row];
    RowLayout &layout = LayoutOf(row);
    if (source.background)
        painter.fillRect(
            QRectF(0, top, m_width, layout.height), WinColour::ToColor(*source.background));
    if (!layout.text)
        return;
    const QPointF origin(Margin(), top + layout.padding);
    if (source.threeD) {
        // The letters stand out of the slide: their depth drawn in the effect colour, step by
        // step down to the right.
        painter.setPen(WinColour::ToColor(source.effectColour));
        for (int d = int(ReliefOffset(Slide::EffectiveSize(source))); d > 0; --d)
            layout.text->draw(&painter, origin + QPointF(d, d));
    }
    painter.setPen(WinColour::ToColor(source.colour.value_or(0)));
    layout.text->draw(&painter, origin);
}
