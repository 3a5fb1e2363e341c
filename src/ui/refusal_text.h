#pragma once

#include "model/board.h"
#include "model/refusal.h"

#include <QString>

namespace qv {

// Why placing k in (row, col) was refused, a short sentence for each rule
// it breaks; empty when there is nothing to say.
QString RefusalText(const Board& board, const Refusal& refusal, int row, int col, int k);

}  // namespace qv
