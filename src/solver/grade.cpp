#include "solver/grade.h"

#include "solver/propagator.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace qv {

bool FinishesWithin(const Puzzle& puzzle, Grade level)
{
    if (level == Grade::Expert)
        return true;
    Propagator propagator(puzzle, level != Grade::Easy);
    Candidates candidates;
    if (!propagator.Start(candidates))
        return false;
    if (level == Grade::Hard) {
        std::vector<int> cells(std::size_t(puzzle.CellCount()));
        std::iota(cells.begin(), cells.end(), 0);
        if (!propagator.Probe(candidates, cells))
            return false;
    }
    return std::ranges::all_of(candidates, [](std::uint16_t options) { return std::has_single_bit(options); });
}

Grade GradeOf(const Puzzle& puzzle)
{
    for (Grade level : {Grade::Easy, Grade::Medium, Grade::Hard})
        if (FinishesWithin(puzzle, level))
            return level;
    return Grade::Expert;
}

}  // namespace qv
