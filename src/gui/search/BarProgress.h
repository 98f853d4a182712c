#pragma once

#include "util/Progress.h"

#include <QPointer>
#include <QProgressBar>

// A window's own progress bar as a core loop reports to it. The bar keeps its last value when
// the loop ends.
class BarProgress : public Progress
{
public:
    explicit BarProgress(QProgressBar *bar)
        : m_bar(bar)
    { }

    void Show(int percent) override
    {
        if (m_bar)
            m_bar->setValue(percent);
    }

private:
    QPointer<QProgressBar> m_bar;
};
