#pragma once

#include "model/board.h"
#include "model/refusal.h"

#include <string>

namespace qv {

// k in full-width digits, as the window writes numbers.
std::string FullWidthNumber(int k);

// One short Japanese sentence on why placing k in (row, col) was refused;
// empty when there is nothing to say.
std::string RefusalText(const Board& board, const Refusal& refusal, int row, int col, int k);

}  // namespace qv
