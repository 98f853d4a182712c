/*
 * Turns a loop position into a whole percentage and passes it on only when it changes.
 */
#include "search/ProgressSteps.h"

#include "util/Progress.h"

#include <QtGlobal>
#include <algorithm>

ProgressSteps::ProgressSteps(Progress &progress, int count)
    : m_progress(progress)
    , m_count(count)
{ }

void ProgressSteps::At(int i)
{
    if (m_count <= 0)
        return;
    // The 64-bit product cannot overflow: item 30,000 of 32,767 gives 91.
    const int percent = int(std::clamp<qint64>(qint64(i) * 100 / m_count, 0, 100));
    if (percent == m_shown)
        return;
    m_shown = percent;
    m_progress.Show(percent);
}
