#pragma once

#include <atomic>

// The fault seam under every save, as a failing disk would play it: once armed, the Nth I/O step
// of SafeSave from then on (a write, a commit, a rename, a removal) fails. Only tests arm it:
// no command, option, environment variable or file reaches it. Unarmed, a step costs one relaxed
// load.
class SaveFaults
{
public:
    enum class Step { Write, Commit, Rename, Remove };

    // Arms the fault on the nth step from now (n >= 1); 0 disarms.
    static void FailAt(int n);
    // Whether the armed fault has been met since FailAt.
    static bool Fired();
    // The step that failed last.
    static Step FiredStep();

    static bool Fails(Step step)
    {
        return s_armed.load(std::memory_order_relaxed) && CountDown(step);
    }

private:
    static bool CountDown(Step step);

    static inline std::atomic<bool> s_armed { false };
};
