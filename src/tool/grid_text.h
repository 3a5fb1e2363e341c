#pragma once

#include "solver/solver.h"

#include <iosfwd>

namespace qv {

// One line per row, the numbers as hexadecimal digits parted by blanks, "."
// for a cell without a number.
void PrintGrid(const SolutionGrid& grid, std::ostream& out);

}  // namespace qv
