#pragma once

#include "platform/BarProgress.h"

// A dialog's own bar, with the hourglass pointer while the operation runs and the bar back at 0
// at its end (the update and the export). Operations nest (a copy inside an update): the
// pointer comes back with the outermost end.
class WindowProgress : public BarProgress
{
public:
    using BarProgress::BarProgress;
    ~WindowProgress() override;

    void SetBusy(bool busy) override;
    void Hide() override;

private:
    int m_busy = 0;
};
