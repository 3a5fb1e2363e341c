#include "solver/proposal.h"

#include "solver/sat_search.h"
#include "solver/stepper.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <ranges>
#include <tuple>

namespace qv {

namespace {

using Numbers = std::vector<std::uint8_t>;

// Placements weighed with the deductions, the most promising first, and of
// those the ones weighed with the SAT solver.
constexpr std::size_t MostWeighed = 48;
constexpr std::size_t MostProved = 8;

struct Choice {
    int Cell = 0;
    int Number = 0;
    int RuledOut = 0;   // solutions found that hold another number there
    int Decided = 0;    // cells in doubt that the deductions then decide
};


// Solutions, from `solutions` on, that between them differ from the first
// in every cell where one can: a cell not yet seen to differ is asked to,
// until each cell in doubt is known. `given`, unless 0, is assumed all along.
std::vector<Numbers> DifferingSolutions(const Puzzle& puzzle, SatSearch& search, const Candidates& open,
                                        std::vector<Numbers> solutions, int given, const SolveBudget& budget)
{
    const Numbers first = solutions.front();
    std::vector<char> differs(std::size_t(puzzle.CellCount()));
    const auto mark = [&](const Numbers& other) {
        for (int cell = 0; cell < puzzle.CellCount(); ++cell)
            differs[cell] = differs[cell] || other[cell] != first[cell];
    };
    std::ranges::for_each(solutions, mark);
    std::vector<int> assumed;
    Candidates other;
    for (int cell = 0; cell < puzzle.CellCount() && !budget.Spent(); ++cell) {
        if (differs[cell] || std::has_single_bit(open[cell]))
            continue;
        assumed.assign(1, -search.Holds(cell, first[cell]));
        if (given != 0)
            assumed.push_back(given);
        if (search.FindAssuming(assumed, other) == SatAnswer::Found)
            mark(solutions.emplace_back(NumbersOf(other)));
    }
    return solutions;
}

// The numbers each cell holds in some of `solutions`.
std::vector<std::uint16_t> SeenNumbers(const std::vector<Numbers>& solutions)
{
    std::vector<std::uint16_t> seen(solutions.front().size());
    for (const Numbers& numbers : solutions)
        for (std::size_t cell = 0; cell < seen.size(); ++cell)
            seen[cell] |= std::uint16_t(1u << numbers[cell]);
    return seen;
}

std::vector<int> CellsInDoubt(const std::vector<std::uint16_t>& seen)
{
    std::vector<int> cells;
    for (std::size_t cell = 0; cell < seen.size(); ++cell)
        if (!std::has_single_bit(seen[cell]))
            cells.push_back(int(cell));
    return cells;
}

}  // namespace

ProposedGiven FirstDifference(const std::vector<SolutionGrid>& found)
{
    const Numbers& first = found.at(0).Numbers;
    const int cell = int(std::ranges::mismatch(first, found.at(1).Numbers).in1 - first.begin());
    return {cell, first.at(std::size_t(cell))};
}

// The deductions rank the placements cheaply; the SAT solver then counts,
// for the best few, the cells still in doubt after each, and the fewest win.
ProposedGiven ProposeGiven(const Puzzle& puzzle, const std::vector<SolutionGrid>& found, const SolveBudget& budget)
{
    ProposedGiven best = FirstDifference(found);

    Stepper stepper(puzzle, Stepper::TrialHardest);
    stepper.SetBudget(budget);
    if (!stepper.Start() || stepper.Run() != StepOutcome::Stuck)
        return best;
    const Candidates open = stepper.State();
    SatSearch search(puzzle, open, budget);
    std::vector<Numbers> known;
    for (const SolutionGrid& grid : found)
        known.push_back(grid.Numbers);
    const std::vector<Numbers> solutions = DifferingSolutions(puzzle, search, open, known, 0, budget);
    const std::vector<std::uint16_t> seen = SeenNumbers(solutions);
    const std::vector<int> doubtful = CellsInDoubt(seen);

    std::vector<Choice> choices;
    for (int cell : doubtful)
        for (std::uint16_t numbers = seen[cell]; numbers != 0; numbers &= numbers - 1) {
            const int k = std::countr_zero(numbers);
            const auto ruledOut = std::ranges::count_if(solutions, [&](const Numbers& s) { return s[cell] != k; });
            choices.push_back({cell, k, int(ruledOut), 0});
        }
    std::ranges::stable_sort(choices, std::greater{}, &Choice::RuledOut);
    choices.resize(std::min(choices.size(), MostWeighed));
    Numbers numbers = puzzle.Givens;
    for (Choice& choice : choices) {
        if (budget.Spent())
            return best;
        numbers[choice.Cell] = std::uint8_t(choice.Number);
        Stepper trying(puzzle, Stepper::TrialHardest);
        trying.SetBudget(budget);
        if (trying.Start(numbers) && trying.Run() != StepOutcome::Contradiction)
            choice.Decided = int(std::ranges::count_if(doubtful, [&](int cell) {
                return std::has_single_bit(trying.State()[cell]);
            }));
        numbers[choice.Cell] = puzzle.Givens[choice.Cell];
    }
    std::ranges::stable_sort(choices, [](const Choice& a, const Choice& b) {
        return std::tie(a.Decided, a.RuledOut) > std::tie(b.Decided, b.RuledOut);
    });
    if (!choices.empty())
        best = {choices.front().Cell, choices.front().Number};

    std::size_t fewest = doubtful.size() + 1;
    Candidates base;
    for (const Choice& choice : choices | std::views::take(MostProved)) {
        const int given = search.Holds(choice.Cell, choice.Number);
        if (search.FindAssuming({given}, base) != SatAnswer::Found || budget.Spent())
            continue;
        const std::vector<Numbers> left = DifferingSolutions(puzzle, search, open, {NumbersOf(base)}, given, budget);
        const std::size_t inDoubt = CellsInDoubt(SeenNumbers(left)).size();
        if (budget.Spent())
            break;
        if (inDoubt < fewest) {
            fewest = inDoubt;
            best = {choice.Cell, choice.Number};
        }
    }
    return best;
}

}  // namespace qv
