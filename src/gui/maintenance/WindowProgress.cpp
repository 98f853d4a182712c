/*
 * Counts nested SetBusy calls so the wait cursor is set on the first and restored on the last; an
 * extra false is ignored, and the destructor unwinds any calls left open.
 */
#include "maintenance/WindowProgress.h"

#include <QApplication>

WindowProgress::~WindowProgress()
{
    while (m_busy > 0)
        SetBusy(false);
}

void WindowProgress::SetBusy(bool busy)
{
    if (busy && m_busy++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && m_busy > 0 && --m_busy == 0)
        QApplication::restoreOverrideCursor();
}

void WindowProgress::Hide()
{
    Show(0);
}
