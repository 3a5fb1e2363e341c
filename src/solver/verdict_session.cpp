#include "solver/verdict_session.h"

#include "model/number_set.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace qv {

namespace {

Candidates CandidatesOf(const SolutionGrid& grid)
{
    Candidates solution(grid.Numbers.size());
    std::ranges::transform(grid.Numbers, solution.begin(), [](std::uint8_t k) { return std::uint16_t(1u << k); });
    return solution;
}

// The first cell whose given the stroke changed; -1 for none or a board of
// another size.
int ChangedCell(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after)
{
    if (before.size() != after.size())
        return -1;
    const auto [changed, _] = std::ranges::mismatch(before, after);
    return changed == before.end() ? -1 : int(changed - before.begin());
}

}  // namespace

bool Solves(const Puzzle& puzzle, const Candidates& solution)
{
    if (std::ssize(solution) != puzzle.CellCount())
        return false;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const std::uint16_t bit = solution[std::size_t(cell)];
        const int given = puzzle.Givens[std::size_t(cell)];
        if (!std::has_single_bit(bit) || (given != 0 && bit != 1u << given))
            return false;
        const int k = std::countr_zero(bit);
        bool clear = true;
        puzzle.ForEachInReach(cell, k, [&](int other) { clear = clear && solution[std::size_t(other)] != bit; });
        if (!clear)
            return false;
    }
    return std::ranges::all_of(puzzle.Rooms, [&](const std::vector<int>& room) {
        std::uint16_t held = 0;
        for (int cell : room)
            held |= solution[std::size_t(cell)];
        return room.size() <= std::size_t(MaxNumber) && held == NumberSet::Range(unsigned(room.size())).Bits();
    });
}

SolveResult VerdictSession::Solve(const Puzzle& puzzle, const SolveBudget& budget)
{
    std::vector<Candidates> known;
    std::ranges::copy_if(kept_, std::back_inserter(known),
                         [&](const Candidates& solution) { return Solves(puzzle, solution); });
    const FillHint hint{kept_.empty() ? nullptr : &kept_.front(), ChangedCell(givens_, puzzle.Givens)};
    SolveResult result = SolveKnowing(puzzle, known, hint, DefaultSolutionLimit, budget);
    givens_ = puzzle.Givens;
    // A board without solutions leaves the last ones, for the stroke that
    // takes its change back.
    if (!result.Solutions.empty()) {
        kept_.clear();
        std::ranges::transform(result.Solutions, std::back_inserter(kept_), CandidatesOf);
    }
    return result;
}

}  // namespace qv
