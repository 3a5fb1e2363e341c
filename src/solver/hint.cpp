/*
 * Picks the next thing to tell a player. The puzzle is first solved from its givens alone, and the
 * player's numbers are compared with the solution when there is just one; if none differs, the
 * stepper runs from the board as it stands. Its first step that places a number becomes a
 * deduction hint, together with the earlier steps it rests on. When the stepper gets stuck before
 * that, the number is read from the solution instead. The solving and the stepping are given the
 * same budget.
 */
#include "solver/hint.h"

#include "solver/solver.h"
#include "solver/step_trace.h"
#include "solver/stepper.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace qv {

namespace {

// The puzzle's one solution, by deductions when they finish it and by
// search otherwise; nothing when there is none or more than one. Unknown
// when the budget ran out.
struct Solution {
    Verdict Outcome = Verdict::Unknown;
    std::vector<std::uint8_t> Numbers;
};

Solution SolutionOf(const Puzzle& puzzle, const SolveBudget& budget)
{
    Stepper stepper(puzzle);
    stepper.SetBudget(budget);
    if (!stepper.Start())
        return {Verdict::NoSolution, {}};
    // Stopped returns a default Solution, whose Outcome is Unknown, so a spent budget is not
    // mistaken for a puzzle without a solution. Stuck is no failure: either every cell is decided
    // by then, or search has to settle the rest.
    switch (stepper.Run()) {
    case StepOutcome::Stopped: return {};
    case StepOutcome::Contradiction: return {Verdict::NoSolution, {}};
    case StepOutcome::Progress:
    case StepOutcome::Stuck: break;
    }
    if (stepper.Solved()) {
        return {Verdict::Unique, NumbersOf(stepper.State())};
    }
    SolveResult solved = Solve(puzzle, DefaultSolutionLimit, budget);
    if (solved.Outcome != Verdict::Unique)
        return {solved.Outcome, {}};
    return {Verdict::Unique, std::move(solved.Solutions.front().Numbers)};
}

Hint At(const Puzzle& puzzle, HintKind kind, int cell, int k)
{
    const CellPos pos = puzzle.PosOf(cell);
    return {.Kind = kind, .Row = pos.Row, .Col = pos.Col, .Number = k, .Steps = {}, .Uses = {}, .Why = {}};
}

// The player's number that differs from the solution and was entered first.
std::optional<Hint> WrongNumber(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers,
                                const std::vector<std::uint8_t>& solution, const std::vector<int>& entered)
{
    const auto wrong = [&](int cell) {
        const std::uint8_t k = numbers[std::size_t(cell)];
        return k != 0 && puzzle.Givens[std::size_t(cell)] == 0 && k != solution[std::size_t(cell)];
    };
    std::optional<int> first;
    // Cells outside the board are skipped. With entered = {7, 2} and both wrong, 7 is named; a
    // wrong cell 1 that is not listed is found only by the second loop, once no listed cell is
    // wrong.
    for (int cell : entered)
        if (!first && cell >= 0 && cell < puzzle.CellCount() && wrong(cell))
            first = cell;
    for (int cell = 0; cell < puzzle.CellCount() && !first; ++cell)
        if (wrong(cell))
            first = cell;
    if (!first)
        return std::nullopt;
    return At(puzzle, HintKind::WrongNumber, *first, numbers[std::size_t(*first)]);
}

// The steps from the board to its first decided cell, those it rests on kept.
Hint DeductionOf(const Puzzle& puzzle, std::vector<Step> steps)
{
    const Step& last = steps.back();
    Hint hint = At(puzzle, HintKind::Deduction, last.Cell, last.Number);
    for (std::size_t i : StepsBehind(puzzle, steps)) {
        for (int cell : steps[i].Uses) {
            const CellPos pos = puzzle.PosOf(cell);
            // Several steps may look at the same cell; it is listed once, at its first use.
            const bool listed = std::ranges::any_of(
                hint.Uses, [&](CellPos used) { return used.Row == pos.Row && used.Col == pos.Col; });
            if (cell != last.Cell && !listed)
                hint.Uses.push_back(pos);
        }
        // Moved only after its Uses have been read. The vector keeps its size, so `last` stays a
        // valid reference throughout the loop.
        hint.Steps.push_back(std::move(steps[i]));
    }
    return hint;
}

}  // namespace

Hint NextHint(const Puzzle& puzzle, const std::vector<std::uint8_t>& numbers, const SolveBudget& budget,
              const std::vector<int>& entered)
{
    const Solution solution = SolutionOf(puzzle, budget);
    if (solution.Outcome == Verdict::Unknown)
        return {};
    if (solution.Outcome == Verdict::NoSolution)
        return {.Kind = HintKind::NoSolution, .Row = 0, .Col = 0, .Number = 0, .Steps = {}, .Uses = {}, .Why = {}};
    // With more than one solution no number can be called wrong by comparison, so such a board
    // goes straight on to the stepper, which may still find a deduction or a broken rule.
    if (solution.Outcome == Verdict::Unique)
        if (std::optional<Hint> wrong = WrongNumber(puzzle, numbers, solution.Numbers, entered))
            return *wrong;
    Stepper stepper(puzzle);
    stepper.SetBudget(budget);
    std::vector<Step> steps;
    bool ok = stepper.Start(numbers);
    while (ok) {
        // The slot is added before the outcome is known, so it is popped again when no step was
        // made. Steps that place nothing stay in the list, since the placing step may rest on
        // them.
        Step& step = steps.emplace_back();
        const StepOutcome outcome = stepper.Next(&step);
        if (outcome == StepOutcome::Stopped)
            return {};
        if (outcome != StepOutcome::Progress) {
            steps.pop_back();
            ok = outcome == StepOutcome::Stuck;
            break;
        }
        if (step.Places())
            return DeductionOf(puzzle, std::move(steps));
    }
    if (!ok) {
        Hint broken{.Kind = HintKind::BrokenRules, .Row = 0, .Col = 0, .Number = 0, .Steps = {}, .Uses = {},
                    .Why = stepper.Failure()};
        if (broken.Why.Cell >= 0) {
            const CellPos pos = puzzle.PosOf(broken.Why.Cell);
            broken.Row = pos.Row;
            broken.Col = pos.Col;
        }
        return broken;
    }
    // Every cell the board leaves open holds a number only search tells:
    // the one with the fewest left, as a player would pick it.
    const Candidates& left = stepper.State();
    // The comparison is strict, so among cells with equally few candidates the first in reading
    // order wins: a cell open to 2 and 5 beats an earlier one open to 1, 2 and 5, but not an
    // earlier one open to 3 and 4.
    int pick = -1;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell)
        if (numbers[std::size_t(cell)] == 0 && !std::has_single_bit(left[std::size_t(cell)]) &&
            (pick < 0 || std::popcount(left[std::size_t(cell)]) < std::popcount(left[std::size_t(pick)])))
            pick = cell;
    // Numbers is filled only for a unique solution, so it must not be indexed for any other
    // outcome.
    if (pick < 0 || solution.Outcome != Verdict::Unique)
        return {.Kind = HintKind::NoDeduction, .Row = 0, .Col = 0, .Number = 0, .Steps = {}, .Uses = {}, .Why = {}};
    return At(puzzle, HintKind::FromSolution, pick, solution.Numbers[std::size_t(pick)]);
}

}  // namespace qv
