/*
 * Solves the puzzle from its givens, then picks the measure for the player's numbers: the solution
 * if it is unique, otherwise the rules alone.
 */
#include "solver/check.h"

#include "model/rule_check.h"
#include "solver/puzzle_numbers.h"

namespace qv {

CheckResult CheckNumbers(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, const SolveBudget& budget)
{
    CheckResult result;
    const SolveResult solved = Solve(puzzle, DefaultSolutionLimit, budget);
    result.Outcome = solved.Outcome;
    // Without a verdict there is nothing to measure against, so Marked stays empty.
    if (solved.Outcome == Verdict::Unknown)
        return result;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const int k = numbers[std::size_t(cell)];
        if (k == 0)
            continue;
        const CellPos pos = puzzle.PosOf(cell);
        // With a unique solution holding 3, an entered 2 is marked, while givens are passed over.
        const bool wrong = solved.Outcome == Verdict::Unique
                               ? puzzle.Givens[std::size_t(cell)] == 0 &&
                                     solved.Solutions.front().Numbers[std::size_t(cell)] != k
                               : BreaksRules(PuzzleNumbers(puzzle, numbers), pos.Row, pos.Col, k);
        if (wrong)
            result.Marked.push_back(pos);
    }
    return result;
}

}  // namespace qv
