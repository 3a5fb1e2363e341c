#include "solver/solver.h"

#include "model/errors.h"
#include "solver/puzzle.h"
#include "solver/search.h"

#include <algorithm>
#include <bit>
#include <string>

namespace qv {

namespace {

SolutionGrid GridOf(const Puzzle& puzzle, const Candidates& solution)
{
    SolutionGrid grid{puzzle.Rows, puzzle.Cols, std::vector<std::uint8_t>(solution.size())};
    std::ranges::transform(solution, grid.Numbers.begin(),
                           [](std::uint16_t options) { return std::uint8_t(std::countr_zero(options)); });
    return grid;
}

}  // namespace

SolveResult Solve(const Board& board, std::size_t limit)
{
    if (limit < DefaultSolutionLimit)
        throw RangeError("solution limit " + std::to_string(limit) + " is below 2");
    const Puzzle puzzle = PuzzleOf(board);
    Propagator propagator(puzzle);
    Candidates start;
    if (!propagator.Start(start))
        return {};
    const SearchResult found = CountSolutions(propagator, start, {.Solutions = limit});
    SolveResult result;
    result.Count = found.Count;
    result.Outcome = found.Count == 0 ? Verdict::NoSolution : found.Count == 1 ? Verdict::Unique : Verdict::Several;
    for (const Candidates& solution : found.Solutions)
        result.Solutions.push_back(GridOf(puzzle, solution));
    return result;
}

}  // namespace qv
