#pragma once

#include <atomic>

namespace qv {

// Ctrl-C caught for as long as this lives: rather than ending the process it
// sets a flag that solves stop on. A batch keeps one for all its files, so
// that Ctrl-C between two of them ends the batch as it does during a solve.
class InterruptCatch {
public:
    InterruptCatch();
    ~InterruptCatch();
    InterruptCatch(const InterruptCatch&) = delete;
    InterruptCatch& operator=(const InterruptCatch&) = delete;

    const std::atomic<bool>& Flag() const;
    bool Interrupted() const { return Flag().load(); }

private:
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace qv
