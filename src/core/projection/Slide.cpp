#include "projection/Slide.h"

#include <algorithm>
#include <cmath>

namespace {

const QChar kCopyright = QChar(0xA9);

bool HoldsCopyright(const SlideRow &row)
{
    return row.text.contains(kCopyright);
}

} // namespace

void Slide::SetTopRow(int row)
{
    m_topRow = std::clamp(row, 0, std::max(0, RowCount() - 1));
}

void Slide::Clear()
{
    rows.clear();
    m_topRow = 0;
}

bool Slide::NextStanza()
{
    for (int r = m_topRow; r <= RowCount() - 2; ++r) {
        if (rows[r].IsBlank()) {
            SetTopRow(r + 1);
            return true;
        }
    }
    return false;
}

bool Slide::PreviousStanza()
{
    // Starting two rows up skips the blank row just above a stanza already at the top.
    for (int r = std::min(m_topRow - 2, RowCount() - 1); r >= 0; --r) {
        if (rows[r].IsBlank()) {
            SetTopRow(r + 1);
            return true;
        }
    }
    return false;
}

void Slide::Enlarge()
{
    if (rows.empty())
        return;
    if (EffectiveSize(rows.back()) < kLargestTitleTrigger)
        rows[0].size = Rounded(EffectiveSize(rows[0]) + kTitleStep);
    for (size_t r = 1; r < rows.size(); ++r) {
        SlideRow &row = rows[r];
        if (!HoldsCopyright(row) && EffectiveSize(row) < kLargestSize)
            row.size = Rounded(EffectiveSize(row) + 1);
    }
}

void Slide::Reduce()
{
    if (rows.empty())
        return;
    if (EffectiveSize(rows.back()) > kSmallestSize && EffectiveSize(rows[0]) > kSmallestSize)
        rows[0].size = Rounded(EffectiveSize(rows[0]) - kTitleStep);
    for (size_t r = 1; r < rows.size(); ++r) {
        SlideRow &row = rows[r];
        if (!HoldsCopyright(row) && EffectiveSize(row) > kSmallestSize)
            row.size = Rounded(EffectiveSize(row) - 1);
    }
}

double Slide::EffectiveSize(const SlideRow &row)
{
    return row.size.value_or(kBaseFontSize);
}

double Slide::Rounded(double points)
{
    return std::round(points * 10000) / 10000;
}
