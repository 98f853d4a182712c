#include "util/SaveFaults.h"

#include <mutex>

namespace {

std::mutex g_lock;
int g_left = 0;
bool g_fired = false;
SaveFaults::Step g_step = SaveFaults::Step::Write;

} // namespace

void SaveFaults::FailAt(int n)
{
    const std::lock_guard guard(g_lock);
    g_left = n;
    g_fired = false;
    s_armed.store(n > 0, std::memory_order_relaxed);
}

bool SaveFaults::Fired()
{
    const std::lock_guard guard(g_lock);
    return g_fired;
}

SaveFaults::Step SaveFaults::FiredStep()
{
    const std::lock_guard guard(g_lock);
    return g_step;
}

bool SaveFaults::CountDown(Step step)
{
    const std::lock_guard guard(g_lock);
    if (g_left <= 0 || --g_left > 0)
        return false;
    g_fired = true;
    g_step = step;
    s_armed.store(false, std::memory_order_relaxed);
    return true;
}
