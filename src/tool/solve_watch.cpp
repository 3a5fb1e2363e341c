/*
 * Sets the limits of one solve and shows its progress. The constructor fills a budget with the
 * address of the interrupt flag, the address of the stage and a deadline; the progress thread,
 * started only when there is a terminal, reads the stage and redraws one line. The destructor
 * stops and joins that thread, which wipes the line before it ends.
 */
#include "tool/solve_watch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

namespace qv {

namespace {

using namespace std::chrono_literals;

constexpr auto QuietTime = 1s;
constexpr auto Refresh = 200ms;

const char* Doing(SolveStage stage)
{
    switch (stage) {
    case SolveStage::Propagating:
        return "propagating";
    case SolveStage::Encoding:
        return "encoding the rules";
    case SolveStage::Searching:
        return "searching for a solution";
    case SolveStage::ProvingUnique:
        return "looking for a second solution";
    }
    return "";
}

// A limit that the clock cannot count to from now is no limit.
SolveBudget::Clock::time_point DeadlineIn(double seconds)
{
    using Clock = SolveBudget::Clock;
    const Clock::time_point now = Clock::now();
    // Counted in double, since a huge or infinite limit does not fit the clock's integer ticks.
    // The negated comparison below also turns a NaN into no limit.
    const double ticks = std::chrono::duration<double, Clock::period>(std::chrono::duration<double>(seconds)).count();
    // Below the nearest double to what is left, the ticks convert without passing the end.
    if (!(ticks < double((Clock::time_point::max() - now).count())))
        return Clock::time_point::max();
    return now + Clock::duration(Clock::rep(ticks));
}

}  // namespace

SolveWatch::SolveWatch(const InterruptCatch& interrupt, std::optional<double> seconds, std::ostream* terminal)
{
    budget_.Cancel = &interrupt.Flag();
    budget_.Stage = &stage_;
    if (seconds)
        budget_.Deadline = DeadlineIn(*seconds);
    // The thread uses stage_, mutex_ and wake_ at once, so progress_ has to stay declared after
    // them.
    if (terminal != nullptr)
        progress_ = std::jthread([this, terminal](std::stop_token stop) { ShowProgress(*terminal, stop); });
}

SolveWatch::~SolveWatch()
{
    // The stop request wakes a waiting thread, so the join need not sit out the rest of a wait.
    // Without a terminal no thread was started, and joinable() is false.
    progress_.request_stop();
    if (progress_.joinable())
        progress_.join();
}

void SolveWatch::ShowProgress(std::ostream& terminal, const std::stop_token& stop)
{
    const auto start = SolveBudget::Clock::now();
    std::size_t shown = 0;
    std::unique_lock lock(mutex_);
    // Waits end early only when the solve is over.
    wake_.wait_for(lock, stop, QuietTime, [] { return false; });
    while (!stop.stop_requested()) {
        const std::chrono::duration<double> elapsed = SolveBudget::Clock::now() - start;
        std::ostringstream line;
        line << "solving: " << Doing(stage_.load()) << ", " << std::fixed << std::setprecision(1) << elapsed.count()
             << " s";
        const std::string text = line.str();
        // The carriage return overwrites the line in place, and blanks cover what is left of a
        // longer one: 40 characters after 45 get 5 blanks.
        terminal << "\r" << text << std::string(shown > text.size() ? shown - text.size() : 0, ' ') << std::flush;
        shown = std::max(shown, text.size());
        wake_.wait_for(lock, stop, Refresh, [] { return false; });
    }
    // Still 0 when the solve ended within QuietTime, and then the terminal is left untouched.
    if (shown > 0)
        terminal << "\r" << std::string(shown, ' ') << "\r" << std::flush;
}

bool IsTerminal(const std::ostream& err) { return &err == &std::cerr && isatty(STDERR_FILENO) != 0; }

}  // namespace qv
