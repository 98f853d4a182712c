#pragma once

#include "projection/SlideRow.h"

#include <QString>
#include <vector>

// A song laid out for projection: every row of the song at its configured size, and the first
// visible row. Scrolling only moves that top row, so the view always starts at a whole row;
// jumps go from stanza to stanza (blank rows separate stanzas); the text can be enlarged and
// reduced within fixed limits until the song is drawn again.
class Slide
{
public:
    static constexpr double kBaseFontSize = 8; // the size of rows that set none
    static constexpr double kLargestTitleTrigger = 37.6;
    static constexpr double kLargestSize = 60;
    static constexpr double kSmallestSize = 8;
    static constexpr double kTitleStep = 0.8;

    static QString BaseFont() { return QStringLiteral("Arial"); }

    std::vector<SlideRow> rows;

    int RowCount() const { return int(rows.size()); }
    int TopRow() const { return m_topRow; }
    // Clamped to the rows (0 for an empty slide).
    void SetTopRow(int row);
    void Clear();

    void ScrollUp() { SetTopRow(m_topRow - 1); }
    void ScrollDown() { SetTopRow(m_topRow + 1); }
    // Each returns whether the top row moved.
    bool NextStanza();
    bool PreviousStanza();
    void Enlarge();
    void Reduce();

    // The size a row is drawn at.
    static double EffectiveSize(const SlideRow &row);
    // Sizes keep four decimals at most, so that repeated steps never drift (19.2 + 0.8 = 20).
    static double Rounded(double points);

private:
    int m_topRow = 0;
};
