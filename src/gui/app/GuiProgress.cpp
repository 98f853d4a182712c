#include "app/GuiProgress.h"

#include <QApplication>

GuiProgress::~GuiProgress()
{
    SetBusy(false);
}

void GuiProgress::SetBar(QProgressBar *bar)
{
    m_bar = bar;
    if (m_bar) {
        m_bar->setRange(0, 100);
        m_bar->hide();
    }
}

void GuiProgress::SetBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void GuiProgress::Show(int percent)
{
    if (!m_bar)
        return;
    const int value = qBound(0, percent, 100);
    m_bar->show();
    if (m_bar->value() != value) {
        m_bar->setValue(value);
        // The operation holds the event loop: paint now, or the bar would jump to the end.
        m_bar->repaint();
    }
}

void GuiProgress::Hide()
{
    if (m_bar)
        m_bar->hide();
}
