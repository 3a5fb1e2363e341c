#pragma once

#include "model/board.h"
#include "model/refusal.h"

#include <QString>

namespace qv {

// One short sentence on why placing k in (row, col) was refused; empty when
// there is nothing to say.
QString RefusalText(const Board& board, const Refusal& refusal, int row, int col, int k);

}  // namespace qv
