#pragma once

#include "projection/Slide.h"
#include "projection/SlideBackground.h"

#include <QFont>
#include <QHash>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

// How a slide looks at a given width: each row laid out once (lines centred, long lines wrapped
// inside the row) and kept until its text, size or the width changes; drawing starts at the top
// row and stops at the bottom edge, so that the cost follows what is on screen, not the length
// of the song.
class SlideView
{
public:
    SlideView();

    Slide &slide() { return m_slide; }
    const Slide &slide() const { return m_slide; }
    SlideBackground &background() { return m_background; }

    // Replaces every row at once (the slide is never seen half built).
    void SetSlide(Slide &&slide);
    // After rows changed size (enlarge, reduce): their layouts are made again when next drawn.
    void RowsResized();
    void SetWidth(int width);
    int Width() const { return m_width; }

    // Paints the part area of a slide of that size.
    void Paint(QPainter &painter, const QRect &area, const QSize &slide);
    // Lays out every row now (the rows below the screen are otherwise laid out when reached).
    void LayoutAll();
    double RowHeight(int row);
    // The rows that fit whole from the top row down within a height (at least one: a row taller
    // than the screen is shown from its top).
    int VisibleRows(int height);

    static QFont FontOf(const SlideRow &row);
    // The pixel offset of 3D lettering for a font size in points.
    static double ReliefOffset(double points);

private:
    struct RowLayout
    {
        std::unique_ptr<QTextLayout> text; // null for a blank row
        double height = -1; // -1: not laid out yet
        double padding = 0; // above the text, as much again below
    };

    RowLayout &LayoutOf(int row);
    double Margin() const;
    void PaintRow(QPainter &painter, int row, double top);

    Slide m_slide;
    SlideBackground m_background;
    std::vector<RowLayout> m_layouts;
    int m_width = 0;
};
