#pragma once

class Progress;

// A loop over count items reporting how far it went, 0 to 100, only when the figure changes:
// never above 100, and nothing to divide by zero when there is nothing to visit.
class ProgressSteps
{
public:
    ProgressSteps(Progress &progress, int count);

    // Item i (1 to count) is being visited.
    void At(int i);

private:
    Progress &m_progress;
    int m_count;
    int m_shown = -1;
};
