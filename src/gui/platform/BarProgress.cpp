/*
 * Shows a percentage on a bar held through a QPointer, so a bar already deleted is skipped. Values
 * are clamped to the bar's range, and only a change is set and repainted at once.
 */
#include "platform/BarProgress.h"

#include <QProgressBar>

BarProgress::BarProgress(QProgressBar *bar)
    : m_bar(bar)
{ }

void BarProgress::Show(int percent)
{
    if (!m_bar)
        return;
    const int value = qBound(m_bar->minimum(), percent, m_bar->maximum());
    if (value != m_bar->value()) {
        m_bar->setValue(value);
        m_bar->repaint();
    }
}
