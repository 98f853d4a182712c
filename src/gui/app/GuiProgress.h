#pragma once

#include "util/Progress.h"

#include <QPointer>
#include <QProgressBar>

// Long operations as the user sees them: the hourglass pointer, and the progress bar of the
// main window's toolbar strip, shown only while an operation reports a percentage.
class GuiProgress : public Progress
{
public:
    ~GuiProgress() override;

    void SetBar(QProgressBar *bar);
    void SetBusy(bool busy) override;
    void Show(int percent) override;
    void Hide() override;

private:
    QPointer<QProgressBar> m_bar;
    bool m_busy = false;
};
