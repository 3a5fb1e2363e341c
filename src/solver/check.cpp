#include "solver/check.h"

#include <algorithm>

namespace qv {

namespace {

// A number with an equal one in its room or within its reach.
bool BreaksRules(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, int cell)
{
    const int k = numbers[std::size_t(cell)];
    const std::vector<int>& room = puzzle.Rooms[std::size_t(puzzle.Room[std::size_t(cell)])];
    bool broken = std::any_of(room.begin(), room.end(),
                              [&](int other) { return other != cell && numbers[std::size_t(other)] == k; });
    puzzle.ForEachInReach(cell, k, [&](int other) { broken = broken || numbers[std::size_t(other)] == k; });
    return broken;
}

}  // namespace

CheckResult CheckNumbers(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, const SolveBudget& budget)
{
    CheckResult result;
    const SolveResult solved = Solve(puzzle, DefaultSolutionLimit, budget);
    result.Outcome = solved.Outcome;
    if (solved.Outcome == Verdict::Unknown)
        return result;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const int k = numbers[std::size_t(cell)];
        if (k == 0)
            continue;
        const bool wrong = solved.Outcome == Verdict::Unique
                               ? puzzle.Givens[std::size_t(cell)] == 0 &&
                                     solved.Solutions.front().Numbers[std::size_t(cell)] != k
                               : BreaksRules(puzzle, numbers, cell);
        if (wrong)
            result.Marked.push_back(puzzle.PosOf(cell));
    }
    return result;
}

}  // namespace qv
