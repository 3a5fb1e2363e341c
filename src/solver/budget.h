#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace qv {

// What a solve is busy with, for a progress line.
enum class SolveStage : std::uint8_t { Propagating, Encoding, Searching, ProvingUnique };

// How long a solve may take: it stops when the flag is set or the deadline
// passes, whichever comes first. The flag and the stage may be shared with
// another thread; either pointer may be null.
struct SolveBudget {
    using Clock = std::chrono::steady_clock;

    const std::atomic<bool>* Cancel = nullptr;
    Clock::time_point Deadline = Clock::time_point::max();
    std::atomic<SolveStage>* Stage = nullptr;

    bool Spent() const
    {
        return (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) ||
               (Deadline != Clock::time_point::max() && Clock::now() >= Deadline);
    }

    // The same budget, spent at the latest `limit` from now.
    SolveBudget Within(Clock::duration limit) const
    {
        SolveBudget within = *this;
        within.Deadline = std::min(Deadline, Clock::now() + limit);
        return within;
    }

    void Report(SolveStage stage) const
    {
        if (Stage != nullptr)
            Stage->store(stage, std::memory_order_relaxed);
    }
};

}  // namespace qv
