#include "platform/BarProgress.h"

#include <QProgressBar>

void BarProgress::Show(int percent)
{
    const int value = qBound(m_bar.minimum(), percent, m_bar.maximum());
    if (value != m_bar.value()) {
        m_bar.setValue(value);
        m_bar.repaint();
    }
}
