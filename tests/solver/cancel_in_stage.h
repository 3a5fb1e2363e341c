#pragma once

#include "solver/budget.h"

#include <atomic>
#include <thread>

namespace qv::test {

// Runs work(budget) with a budget that another thread cancels once the work
// reports `stage`; `ended` is the stage it last reported.
template <typename Work>
auto CancelledIn(SolveStage stage, Work work, SolveStage& ended)
{
    std::atomic<bool> cancel = false;
    std::atomic<bool> returned = false;
    std::atomic<SolveStage> reached = SolveStage::Propagating;
    std::jthread canceller([&] {
        while (reached != stage && !returned)
            std::this_thread::yield();
        cancel = true;
    });
    const auto result = work(SolveBudget{.Cancel = &cancel, .Stage = &reached});
    returned = true;
    canceller.join();
    ended = reached;
    return result;
}

}  // namespace qv::test
