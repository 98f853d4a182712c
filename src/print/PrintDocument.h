#pragma once

#include "print/PrintBox.h"
#include "print/PrintPage.h"
#include "print/PrintTable.h"
#include "print/TextMeasure.h"

#include <QPageLayout>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A document laid out once into A4 pages (positions in millimetres) and drawn by one routine on
// whatever shows or prints it: the preview, a printer, a PDF file. Building follows the pages:
// paragraphs flow from the top margin and onto new pages; text boxes, lines and tables are
// placed on the page being laid out; the page-end hook runs for every page before it is closed.
class PrintDocument
{
public:
    using PageHook = std::function<void(PrintDocument &, int page)>;

    PrintDocument();
    ~PrintDocument();

    // Page setup, read when the document starts.
    void SetOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    void SetCopies(int copies) { m_copies = qMax(1, copies); }
    int Copies() const { return m_copies; }
    // Each margin a length with a point and "mm" or "cm"; false (and nothing changed) when one
    // is not.
    bool SetMargins(const PrintMargins &margins);
    // Paper size in millimetres in the current orientation.
    QSizeF PaperMm() const;
    QRectF BodyMm() const;
    void SetPageEndHook(PageHook hook) { m_pageEnd = std::move(hook); }
    // A line repeated above the body of every page: its "|" separate the left, middle and right
    // parts and "%d" stands for the page number ("Liste||Page %d"); empty for none.
    void SetPageLine(const QString &format, const PrintFont &font);
    // Space after each paragraph, and around the text of table cells.
    void SetParagraphSpacing(double mm) { m_paragraphSpacing = qMax(0.0, mm); }

    // Empties the document and opens page 1.
    void StartDoc();
    // Closes the last page.
    void EndDoc();
    bool IsOpen() const { return m_open; }
    // 1-based number of the page being laid out.
    int CurrentPage() const { return int(m_pages.size()); }
    int PageCount() const { return int(m_pages.size()); }
    const std::vector<PrintPage> &Pages() const { return m_pages; }

    // The font and alignment of the next paragraphs.
    void SetFont(const PrintFont &font) { m_font = font; }
    const PrintFont &Font() const { return m_font; }
    void SetAlign(PrintAlign align) { m_align = align; }
    PrintAlign Align() const { return m_align; }

    // Adds a paragraph in the current font: wrapped inside the margins, flowing onto the next
    // page; an empty text is a blank line. A page's first line has its ascent on the top margin
    // and no line crosses the bottom margin.
    void Paragraph(const QString &text);
    void TextBox(const PrintBox &box);
    void Line(const PrintRule &rule, double widthMm = 0.2);
    // A table from the running position: rows flow over pages, the header row repeated on each.
    void Table(const PrintTable &table);

    // Draws one page (0-based) with its sheet's top-left corner at the painter's origin, at
    // pixelsPerMm of the painter's device.
    void PaintPage(QPainter &painter, int page, double pixelsPerMm) const;
    // Draws every page on a printer or a PDF writer, set to A4 in the document's orientation,
    // without margins: the document places everything itself.
    bool Render(QPagedPaintDevice &device) const;
    // Writes the document to a PDF file through a temporary file renamed into place: a failed
    // write leaves any earlier file of that name as it was.
    bool WritePdf(const QString &path, const QString &title = {}) const;

private:
    void NewPage();
    void ClosePage();
    void DrawPageLine();
    void AddText(const QString &text, const PrintFont &font, double x, double baseline, int rgb);
    struct RowLayout
    {
        std::vector<QList<MeasuredLine>> lines;
        double height = 0;
    };
    static std::vector<PrintTableCell> HeaderCells(const PrintTable &table);
    RowLayout MeasureRow(const PrintTable &table, const std::vector<PrintTableCell> &cells);
    void DrawRow(
        const PrintTable &table, const std::vector<PrintTableCell> &cells, const RowLayout &row);
    static QSizeF PictureSize(const QImage &picture, double widthMm);
    void BreakIfBelow(double height);
    PrintPage &Current() { return m_pages.back(); }

    std::unique_ptr<TextMeasure> m_measure;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_copies = 1;
    double m_top = 20;
    double m_bottom = 15;
    double m_left = 10;
    double m_right = 10;
    PageHook m_pageEnd;
    QString m_pageLine;
    PrintFont m_pageLineFont;
    double m_paragraphSpacing = 0;

    PrintFont m_font;
    PrintAlign m_align = PrintAlign::Left;
    std::vector<PrintPage> m_pages;
    double m_y = 0;
    bool m_open = false;
    bool m_closing = false;
};
