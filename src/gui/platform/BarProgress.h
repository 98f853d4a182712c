#pragma once

#include "util/Progress.h"

class QProgressBar;

// A long operation's progress on a window's own bar (the searches, the projection's title
// search), repainted at once since the operation holds the event loop until it ends.
class BarProgress : public Progress
{
public:
    explicit BarProgress(QProgressBar &bar)
        : m_bar(bar)
    { }
    void Show(int percent) override;

private:
    QProgressBar &m_bar;
};
