/*
 * Writes a grid by indexing a digit string, so numbers must lie from 0, a dot, to 14, an E.
 */
#include "tool/grid_text.h"

#include <ostream>

namespace qv {

void PrintGrid(const SolutionGrid& grid, std::ostream& out)
{
    const char* const digits = ".123456789ABCDE";
    for (int r = 1; r <= grid.Rows; ++r) {
        for (int c = 1; c <= grid.Cols; ++c)
            out << (c > 1 ? " " : "") << digits[grid.At(r, c)];
        out << "\n";
    }
}

}  // namespace qv
