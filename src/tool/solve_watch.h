#pragma once

#include "solver/budget.h"
#include "tool/interrupt_catch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

namespace qv {

// Everything that may end one solve of the tool early, and the progress line
// a terminal shows meanwhile: the time limit, Ctrl-C as `interrupt` catches
// it, and a line of what the solver is doing and for how long, shown once a
// second has passed and removed at the end.
class SolveWatch {
public:
    // `terminal`: where the progress line goes; null for none.
    SolveWatch(const InterruptCatch& interrupt, std::optional<double> seconds, std::ostream* terminal);
    ~SolveWatch();
    SolveWatch(const SolveWatch&) = delete;
    SolveWatch& operator=(const SolveWatch&) = delete;

    const SolveBudget& Budget() const { return budget_; }

private:
    void ShowProgress(std::ostream& terminal, const std::stop_token& stop);

    std::atomic<SolveStage> stage_ = SolveStage::Propagating;
    SolveBudget budget_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread progress_;
};

// Whether `err` is the process's standard error and that is a terminal.
bool IsTerminal(const std::ostream& err);

}  // namespace qv
