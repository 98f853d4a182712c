#pragma once

// How long operations report to whoever shows them (the hourglass pointer and the main window's
// progress bar). Core loops call it; the default does nothing, so core runs headless.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual void SetBusy(bool busy) { (void)busy; }
    virtual void Show(int percent) { (void)percent; }
    virtual void Hide() { }

    static Progress &None();
};
