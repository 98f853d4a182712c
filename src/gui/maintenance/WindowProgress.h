#pragma once

#include "util/Progress.h"

#include <QPointer>
#include <QProgressBar>

// A dialog's own progress bar and the hourglass pointer, as a core operation reports to them.
// Operations nest (a copy inside an update): the pointer comes back with the outermost end.
class WindowProgress : public Progress
{
public:
    explicit WindowProgress(QProgressBar *bar);
    ~WindowProgress() override;

    void SetBusy(bool busy) override;
    void Show(int percent) override;
    void Hide() override;

private:
    QPointer<QProgressBar> m_bar;
    int m_busy = 0;
};
