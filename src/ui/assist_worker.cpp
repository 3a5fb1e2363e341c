#include "ui/assist_worker.h"

#include <chrono>

namespace qv {

namespace {

// A check of the largest boards may take long; the window waits no longer.
constexpr std::chrono::seconds AssistTimeLimit{30};

}  // namespace

void WorkOutAssist(const AssistOrder& order, const SolveBudget& budget, const AssistWorker::Post& post)
{
    const SolveBudget limited = budget.Within(AssistTimeLimit);
    if (order.Check)
        post(CheckNumbers(order.Layout, order.Numbers, limited));
    else
        post(NextHint(order.Layout, order.Numbers, limited, order.Entered));
}

}  // namespace qv
