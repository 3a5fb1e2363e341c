#pragma once

#include "solver/budget.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

namespace qv {

// Everything that may end a solve of the tool early, and the progress line
// a terminal shows meanwhile: the time limit, Ctrl-C (caught for as long as
// the watch lives), and a line of what the solver is doing and for how long,
// shown once a second has passed and removed at the end.
class SolveWatch {
public:
    // `terminal`: where the progress line goes; null for none.
    SolveWatch(std::optional<double> seconds, std::ostream* terminal);
    ~SolveWatch();
    SolveWatch(const SolveWatch&) = delete;
    SolveWatch& operator=(const SolveWatch&) = delete;

    const SolveBudget& Budget() const { return budget_; }
    bool Interrupted() const;

private:
    void ShowProgress(std::ostream& terminal, const std::stop_token& stop);

    std::atomic<SolveStage> stage_ = SolveStage::Propagating;
    SolveBudget budget_;
    void (*previousHandler_)(int) = nullptr;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread progress_;
};

// Whether `err` is the process's standard error and that is a terminal.
bool IsTerminal(const std::ostream& err);

}  // namespace qv
