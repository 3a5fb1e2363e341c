#include "tool/interrupt_catch.h"

#include <csignal>

namespace qv {

namespace {

// A signal handler can reach nothing but static storage.
std::atomic<bool> interrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) { interrupted.store(true); }

}  // namespace

InterruptCatch::InterruptCatch()
{
    interrupted = false;
    previousHandler_ = std::signal(SIGINT, OnInterrupt);
}

InterruptCatch::~InterruptCatch() { std::signal(SIGINT, previousHandler_ == SIG_ERR ? SIG_DFL : previousHandler_); }

const std::atomic<bool>& InterruptCatch::Flag() const { return interrupted; }

}  // namespace qv
