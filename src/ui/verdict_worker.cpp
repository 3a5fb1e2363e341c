#include "ui/verdict_worker.h"

#include <QMetaObject>

#include <chrono>
#include <utility>

namespace qv {

namespace {

// A board that takes longer is shown as undecided rather than keeping a core busy.
constexpr std::chrono::seconds VerdictTimeLimit{60};

}  // namespace

VerdictWorker::VerdictWorker(QObject& receiver, Report report)
    : receiver_(&receiver), report_(std::move(report)), thread_([this] { Run(); })
{
}

VerdictWorker::~VerdictWorker()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t VerdictWorker::Request(Puzzle puzzle)
{
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(puzzle);
        ticket = ++ticket_;
        cancel_ = true;
    }
    wake_.notify_one();
    return ticket;
}

void VerdictWorker::Cancel()
{
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    ++ticket_;
    cancel_ = true;
}

void VerdictWorker::Run()
{
    for (;;) {
        Puzzle puzzle;
        std::uint64_t ticket = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || waiting_.has_value(); });
            if (stop_)
                return;
            puzzle = std::move(*waiting_);
            waiting_.reset();
            ticket = ticket_;
            cancel_ = false;
        }
        const SolveBudget budget{&cancel_, SolveBudget::Clock::now() + VerdictTimeLimit};
        ComposingVerdict verdict{Solve(puzzle, DefaultSolutionLimit, budget), std::nullopt};
        Post(ticket, verdict);
        if (verdict.Result.Outcome != Verdict::Unique || cancel_)
            continue;
        verdict.Level = GradeOf(puzzle);
        Post(ticket, std::move(verdict));
    }
}

void VerdictWorker::Post(std::uint64_t ticket, ComposingVerdict verdict)
{
    QMetaObject::invokeMethod(
        receiver_, [report = report_, ticket, verdict = std::move(verdict)] { report(ticket, verdict); },
        Qt::QueuedConnection);
}

}  // namespace qv
