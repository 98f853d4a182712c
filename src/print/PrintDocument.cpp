/*
 * Lays text, boxes, lines, tables and pictures out into per-page item lists in millimetres, and
 * later paints those lists on any QPainter. Layout keeps a running vertical position, m_y, on the
 * last page. Paragraph and Table advance it and call BreakIfBelow or NewPage, which closes the
 * previous page by drawing the page line and running the page-end hook, then resets m_y to the top
 * margin. TextBox and Line only append to the current page without moving m_y. PaintPage replays
 * one page's items in order, and Render and WritePdf feed every page to a paged device.
 */
#include "print/PrintDocument.h"

#include "print/PrintLength.h"
#include "util/SafeSave.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double kA4Width = 210;
constexpr double kA4Height = 297;

// The low byte is red, the next byte green and the third blue.
QColor ColourOf(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Gives the x of a line inside a span. Example: centred, with left 10, width 190 and a 50 mm line,
// gives 10 + 70 = 80.
double LineX(PrintAlign align, double left, double width, double lineWidth)
{
    switch (align) {
    case PrintAlign::Centre:
        return left + (width - lineWidth) / 2;
    case PrintAlign::Right:
        return left + width - lineWidth;
    case PrintAlign::Left:
        break;
    }
    return left;
}

} // namespace

PrintDocument::PrintDocument()
    : m_measure(std::make_unique<TextMeasure>())
{ }

PrintDocument::~PrintDocument() = default;

void PrintDocument::SetOrientation(QPageLayout::Orientation orientation)
{
    m_orientation = orientation;
}

bool PrintDocument::SetMargins(const PrintMargins &margins)
{
    const auto top = PrintLength::ToMm(margins.top);
    const auto bottom = PrintLength::ToMm(margins.bottom);
    const auto left = PrintLength::ToMm(margins.left);
    const auto right = PrintLength::ToMm(margins.right);
    if (!top || !bottom || !left || !right)
        return false;
    m_top = *top;
    m_bottom = *bottom;
    m_left = *left;
    m_right = *right;
    return true;
}

QSizeF PrintDocument::PaperMm() const
{
    return m_orientation == QPageLayout::Portrait ? QSizeF(kA4Width, kA4Height)
                                                  : QSizeF(kA4Height, kA4Width);
}

QRectF PrintDocument::BodyMm() const
{
    const QSizeF paper = PaperMm();
    return QRectF(
        m_left, m_top, paper.width() - m_left - m_right, paper.height() - m_top - m_bottom);
}

void PrintDocument::SetPageLine(const QString &format, const PrintFont &font)
{
    m_pageLine = format;
    m_pageLineFont = font;
}

void PrintDocument::StartDoc()
{
    // Earlier pages are dropped before page 1 opens; because the list is then empty, NewPage
    // closes nothing.
    m_pages.clear();
    m_open = true;
    NewPage();
}

void PrintDocument::EndDoc()
{
    if (!m_open)
        return;
    ClosePage();
    m_open = false;
}

void PrintDocument::NewPage()
{
    // The page being left is closed, page line and hook included, before the next one is added;
    // m_y then starts again at the top margin.
    if (!m_pages.empty())
        ClosePage();
    m_pages.emplace_back();
    m_y = m_top;
}

void PrintDocument::ClosePage()
{
    // A hook that lays out enough to open a page would re-enter here. The nested call returns at
    // once, so the hook never runs inside itself.
    if (m_closing)
        return;
    m_closing = true;
    DrawPageLine();
    if (m_pageEnd) {
        // Font and alignment are saved around the hook so whatever it sets does not leak into the
        // body text that follows.
        const PrintFont font = m_font;
        const PrintAlign align = m_align;
        m_pageEnd(*this, CurrentPage());
        m_font = font;
        m_align = align;
    }
    m_closing = false;
}

void PrintDocument::DrawPageLine()
{
    if (m_pageLine.isEmpty())
        return;
    // %d is replaced before splitting, so it works in any part. Example: "Title||Page %d" on page
    // 3 gives "Title", "" and "Page 3"; resize(3) pads a shorter list or drops extra parts.
    QStringList parts = QString(m_pageLine)
                            .replace(QStringLiteral("%d"), QString::number(CurrentPage()))
                            .split(u'|');
    parts.resize(3);
    const QRectF body = BodyMm();
    const PrintAlign aligns[] = { PrintAlign::Left, PrintAlign::Centre, PrintAlign::Right };
    for (int i = 0; i < 3; ++i) {
        if (parts[i].isEmpty())
            continue;
        PrintBox box;
        box.left = body.left();
        box.width = body.width();
        // The line's box starts 11 mm above the top margin, clamped at the sheet's edge, and is 6
        // mm tall.
        box.top = qMax(0.0, m_top - 11);
        box.height = 6;
        box.text = parts[i];
        box.font = m_pageLineFont;
        box.align = aligns[i];
        TextBox(box);
    }
}

void PrintDocument::AddText(
    const QString &text, const PrintFont &font, double x, double baseline, int rgb)
{
    if (!text.isEmpty())
        Current().items.push_back(PageText { text, font, QPointF(x, baseline), rgb });
}

void PrintDocument::BreakIfBelow(double height)
{
    // limit is the top edge of the bottom margin, for example 297 − 15 = 282 mm in portrait with
    // the default margin. The 1e-9 absorbs rounding in the summed heights.
    const double limit = PaperMm().height() - m_bottom;
    // A line taller than the whole body still goes on a page of its own rather than nowhere.
    if (m_y + height > limit + 1e-9 && m_y > m_top + 1e-9)
        NewPage();
}

void PrintDocument::Paragraph(const QString &text)
{
    if (!m_open)
        return;
    const QRectF body = BodyMm();
    const double ascent = m_measure->AscentMm(m_font);
    const double descent = m_measure->DescentMm(m_font);
    const double spacing = m_measure->LineSpacingMm(m_font);
    for (const MeasuredLine &line : m_measure->Wrap(text, m_font, body.width())) {
        // Each wrapped line needs its ascent plus descent to fit. Its baseline then sits one
        // ascent below m_y, and m_y moves down by the font's line spacing.
        BreakIfBelow(ascent + descent);
        AddText(line.text, m_font, LineX(m_align, body.left(), body.width(), line.widthMm),
            m_y + ascent, 0);
        m_y += spacing;
    }
    m_y += m_paragraphSpacing;
}

void PrintDocument::TextBox(const PrintBox &box)
{
    // Checks for a page rather than an open document, so boxes can still be added to the last page
    // after EndDoc.
    if (m_pages.empty())
        return;
    const QRectF rect(box.left, box.top, box.width, box.height);
    if (box.fillRgb)
        Current().items.push_back(PageFill { rect, *box.fillRgb });
    if (box.text.isEmpty())
        return;
    const QList<MeasuredLine> lines = m_measure->Wrap(box.text, box.font, box.width);
    const double ascent = m_measure->AscentMm(box.font);
    const double spacing = m_measure->LineSpacingMm(box.font);
    // Top-anchored text puts the first baseline one ascent below the top. Otherwise the block is
    // lifted so the last line's descent ends on the box's bottom edge, with the first baseline
    // (lines − 1) line spacings above the last one.
    double baseline = box.anchor == BoxAnchor::Top
        ? box.top + ascent
        : box.top + box.height - m_measure->DescentMm(box.font) - spacing * (lines.size() - 1);
    for (const MeasuredLine &line : lines) {
        AddText(line.text, box.font, LineX(box.align, box.left, box.width, line.widthMm), baseline,
            box.textRgb);
        baseline += spacing;
    }
}

void PrintDocument::Line(const PrintRule &rule, double widthMm)
{
    if (!m_pages.empty())
        Current().items.push_back(
            PageStroke { QLineF(rule.x1, rule.y1, rule.x2, rule.y2), widthMm, 0 });
}

std::vector<PrintTableCell> PrintDocument::HeaderCells(const PrintTable &table)
{
    // Makes one cell per column. Header texts past the list's end are empty, and every header cell
    // is centred whatever its column's alignment.
    std::vector<PrintTableCell> cells(table.widthsMm.size());
    for (size_t c = 0; c < cells.size(); ++c) {
        cells[c].text = table.header.value(qsizetype(c));
        cells[c].align = PrintAlign::Centre;
        cells[c].font = table.headerStyle.font;
        cells[c].textRgb = table.headerStyle.textRgb;
        cells[c].fillRgb = table.headerStyle.fillRgb;
    }
    return cells;
}

PrintDocument::RowLayout PrintDocument::MeasureRow(
    const PrintTable &table, const std::vector<PrintTableCell> &cells)
{
    RowLayout row;
    row.lines.resize(table.widthsMm.size());
    double height = 0;
    for (size_t c = 0; c < row.lines.size() && c < cells.size(); ++c) {
        const PrintTableCell &cell = cells[c];
        const double inner = table.widthsMm[qsizetype(c)] - 2 * table.paddingMm;
        double cellHeight = m_measure->LineSpacingMm(cell.font);
        if (!cell.text.isEmpty()) {
            row.lines[c] = m_measure->Wrap(cell.text, cell.font, inner);
            // A text cell is as tall as its wrapped lines. An empty cell still counts one line,
            // and a picture cell at least its scaled picture. Example: two lines at 4 mm spacing
            // with 1 mm padding make a 10 mm row.
            cellHeight *= row.lines[c].size();
        } else if (!cell.picture.isNull()) {
            cellHeight = qMax(cellHeight, PictureSize(cell.picture, inner).height());
        }
        height = qMax(height, cellHeight);
    }
    row.height = height + 2 * table.paddingMm;
    return row;
}

QSizeF PrintDocument::PictureSize(const QImage &picture, double widthMm)
{
    // Pictures come from the screen: a pixel counts as 1/96 inch, narrowed to the cell.
    QSizeF size(picture.width() * 25.4 / 96, picture.height() * 25.4 / 96);
    // Pictures are only shrunk, never enlarged, and keep their proportions. Example: a
    // 192-pixel-wide picture is 50.8 mm, and in a 40 mm inner width it is scaled by 40 / 50.8.
    if (size.width() > widthMm && size.width() > 0)
        size *= widthMm / size.width();
    return size;
}

void PrintDocument::DrawRow(
    const PrintTable &table, const std::vector<PrintTableCell> &cells, const RowLayout &row)
{
    // Cells are laid side by side from the left margin, each as wide as its column. A row with
    // fewer cells than the table still gets borders for its missing cells.
    double x = BodyMm().left();
    for (size_t c = 0; c < row.lines.size(); ++c) {
        const double width = table.widthsMm[qsizetype(c)];
        const QRectF rect(x, m_y, width, row.height);
        const PrintTableCell *cell = c < cells.size() ? &cells[c] : nullptr;
        if (cell && cell->fillRgb)
            Current().items.push_back(PageFill { rect, *cell->fillRgb });
        // Each cell strokes all four of its edges at 0.2 mm, so edges shared by neighbours are
        // drawn twice in the same place.
        if (table.borders) {
            const QPointF corners[]
                = { rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft() };
            for (int i = 0; i < 4; ++i)
                Current().items.push_back(
                    PageStroke { QLineF(corners[i], corners[(i + 1) % 4]), 0.2, 0 });
        }
        if (cell) {
            const double inner = width - 2 * table.paddingMm;
            const double ascent = m_measure->AscentMm(cell->font);
            const double spacing = m_measure->LineSpacingMm(cell->font);
            // The first baseline is one padding and one ascent below the row's top, which matches
            // the height MeasureRow counted.
            double baseline = m_y + table.paddingMm + ascent;
            for (const MeasuredLine &line : row.lines[c]) {
                AddText(line.text, cell->font,
                    LineX(cell->align, x + table.paddingMm, inner, line.widthMm), baseline,
                    cell->textRgb);
                baseline += spacing;
            }
            if (cell->text.isEmpty() && !cell->picture.isNull()) {
                const QSizeF size = PictureSize(cell->picture, inner);
                const double left
                    = LineX(cell->pictureAlign, x + table.paddingMm, inner, size.width());
                Current().items.push_back(PagePicture {
                    QRectF(QPointF(left, m_y + table.paddingMm), size), cell->picture });
            }
        }
        x += width;
    }
    m_y += row.height;
}

void PrintDocument::Table(const PrintTable &table)
{
    if (!m_open || table.widthsMm.isEmpty())
        return;
    const std::vector<PrintTableCell> header = HeaderCells(table);
    // The header is measured once, and the same layout is reused each time it repeats.
    const RowLayout headerRow = MeasureRow(table, header);
    const double limit = PaperMm().height() - m_bottom;
    // The header row moves to a new page if it does not fit where the table starts.
    BreakIfBelow(headerRow.height);
    DrawRow(table, header, headerRow);
    for (const auto &cells : table.rows) {
        const RowLayout row = MeasureRow(table, cells);
        // A row that does not fit starts a new page, where the header is drawn again first.
        if (m_y + row.height > limit + 1e-9) {
            NewPage();
            DrawRow(table, header, headerRow);
        }
        DrawRow(table, cells, row);
    }
}

void PrintDocument::PaintPage(QPainter &painter, int page, double pixelsPerMm) const
{
    if (page < 0 || page >= PageCount())
        return;
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Font sizes are given for the device's own resolution; the page may be drawn larger or
    // smaller than life (a zoomed preview), so points are scaled with the millimetres.
    const double pointScale = pixelsPerMm * 25.4 / dpi;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto px = [pixelsPerMm](const QRectF &r) {
        return QRectF(r.x() * pixelsPerMm, r.y() * pixelsPerMm, r.width() * pixelsPerMm,
            r.height() * pixelsPerMm);
    };
    std::optional<PrintFont> current;
    for (const PageItem &item : m_pages[size_t(page)].items) {
        if (const auto *text = std::get_if<PageText>(&item)) {
            // The font is changed only when a run's font differs from the last one; current holds
            // the unscaled font for that comparison. With pixelsPerMm equal to dpi / 25.4,
            // pointScale is 1.
            if (current != text->font) {
                PrintFont scaled = text->font;
                scaled.points *= pointScale;
                painter.setFont(TextMeasure::FontOf(scaled));
                current = text->font;
            }
            painter.setPen(ColourOf(text->rgb));
            painter.drawText(text->baseline * pixelsPerMm, text->text);
        } else if (const auto *fill = std::get_if<PageFill>(&item)) {
            painter.fillRect(px(fill->rect), ColourOf(fill->rgb));
        } else if (const auto *stroke = std::get_if<PageStroke>(&item)) {
            painter.setPen(QPen(ColourOf(stroke->rgb), stroke->widthMm * pixelsPerMm));
            painter.drawLine(
                QLineF(stroke->line.p1() * pixelsPerMm, stroke->line.p2() * pixelsPerMm));
        } else if (const auto *picture = std::get_if<PagePicture>(&item)) {
            painter.drawImage(px(picture->rect), picture->image);
        }
    }
    painter.restore();
}

bool PrintDocument::Render(QPagedPaintDevice &device) const
{
    // A4 with zero margins puts the device's origin at the sheet's top-left corner, which is where
    // PaintPage places millimetre 0.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(m_orientation);
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // pixelsPerMm comes from the device's logical resolution, so a PDF writer set to
    // TextMeasure::kDpi draws at the resolution the text was measured at.
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    for (int page = 0; page < PageCount(); ++page) {
        // newPage separates pages, so the first page uses the sheet that begin opened. A refused
        // page ends rendering with false.
        if (page > 0 && !device.newPage())
            return false;
        PaintPage(painter, page, pixelsPerMm);
    }
    return painter.end();
}

bool PrintDocument::WritePdf(const QString &path, const QString &title) const
{
    SafeSave file(path);
    if (!file.Open())
        return false;
    {
        // The writer lives in its own scope, so it is destroyed before Commit.
        QPdfWriter writer(&file);
        writer.setResolution(int(TextMeasure::kDpi));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Cantrelo"));
        if (!Render(writer)) {
            file.Cancel();
            return false;
        }
    }
    // A write the disk refused anywhere in the document fails the commit.
    return file.Commit();
}
