#pragma once

#include "solver/check.h"
#include "solver/hint.h"
#include "solver/puzzle.h"
#include "ui/latest_worker.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace qv {

// A check or a hint asked for on a snapshot of the board in play.
struct AssistOrder {
    bool Check = false;
    Puzzle Layout;
    std::vector<std::uint8_t> Numbers;   // reading order, 0 for empty
    std::vector<int> Entered;            // the player's cells, earliest entry first
};

using AssistAnswer = std::variant<CheckResult, Hint>;
using AssistWorker = LatestWorker<AssistOrder, AssistAnswer>;

void WorkOutAssist(const AssistOrder& order, const SolveBudget& budget, const AssistWorker::Post& post);

}  // namespace qv
