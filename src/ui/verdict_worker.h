#pragma once

#include "solver/grade.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

// What the worker found; a puzzle with one solution is reported again once
// it is graded.
struct ComposingVerdict {
    SolveResult Result;
    std::optional<Grade> Level;
};

// Solves snapshots of a board being composed on a thread of its own, one at
// a time, so that the window never waits; a new request cancels the one in
// hand. Every result comes back as a queued call on the receiver's thread
// with the ticket of its request, for the receiver to drop stale ones.
class VerdictWorker {
public:
    using Report = std::function<void(std::uint64_t ticket, const ComposingVerdict& verdict)>;

    VerdictWorker(QObject& receiver, Report report);
    ~VerdictWorker();
    VerdictWorker(const VerdictWorker&) = delete;
    VerdictWorker& operator=(const VerdictWorker&) = delete;

    // The ticket of this request.
    std::uint64_t Request(Puzzle puzzle);
    // Stops the work in hand and forgets what waits.
    void Cancel();

private:
    void Run();
    void Post(std::uint64_t ticket, ComposingVerdict verdict);

    QObject* receiver_;
    Report report_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Puzzle> waiting_;
    std::uint64_t ticket_ = 0;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

}  // namespace qv
