#pragma once

#include "solver/budget.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace qv {

// What becomes of the newest request when the worker goes: dropped with the
// job in hand cancelled, or finished first, as a save must be.
enum class AtClose : std::uint8_t { Drop, Finish };

// Runs one job at a time on a thread of its own, so that the window never
// waits; a new request cancels the job in hand and replaces one that waits.
// What a job posts comes back as a queued call on the receiver's thread with
// the ticket of its request, for the receiver to drop what a later change
// has made stale.
template <typename Input, typename Output>
class LatestWorker {
public:
    using Post = std::function<void(Output)>;
    using Job = std::function<void(const Input& input, const SolveBudget& budget, const Post& post)>;
    using Report = std::function<void(std::uint64_t ticket, const Output& output)>;

    LatestWorker(QObject& receiver, Job job, Report report, AtClose atClose = AtClose::Drop)
        : receiver_(&receiver), job_(std::move(job)), report_(std::move(report)), atClose_(atClose),
          thread_([this] { Run(); })
    {
    }

    ~LatestWorker()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            if (atClose_ == AtClose::Drop) {
                waiting_.reset();
                cancel_ = true;
            }
        }
        wake_.notify_one();
        thread_.join();
    }

    LatestWorker(const LatestWorker&) = delete;
    LatestWorker& operator=(const LatestWorker&) = delete;

    // The ticket of this request.
    std::uint64_t Request(Input input)
    {
        std::uint64_t ticket = 0;
        {
            const std::lock_guard lock(mutex_);
            waiting_ = std::move(input);
            ticket = ++ticket_;
            cancel_ = true;
        }
        wake_.notify_one();
        return ticket;
    }

    // Stops the job in hand and forgets what waits.
    void Cancel()
    {
        const std::lock_guard lock(mutex_);
        waiting_.reset();
        ++ticket_;
        cancel_ = true;
    }

private:
    void Run()
    {
        for (;;) {
            std::optional<Input> input;
            std::uint64_t ticket = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || waiting_.has_value(); });
                if (!waiting_)
                    return;
                input = std::move(waiting_);
                waiting_.reset();
                ticket = ticket_;
                cancel_ = false;
            }
            const SolveBudget budget{&cancel_};
            job_(*input, budget, [this, ticket](Output output) {
                QMetaObject::invokeMethod(
                    receiver_, [report = report_, ticket, output = std::move(output)] { report(ticket, output); },
                    Qt::QueuedConnection);
            });
        }
    }

    QObject* receiver_;
    Job job_;
    Report report_;
    const AtClose atClose_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Input> waiting_;
    std::uint64_t ticket_ = 0;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

}  // namespace qv
