#include "solver/generator.h"

#include "model/errors.h"
#include "solver/full_solution.h"
#include "solver/puzzle.h"
#include "solver/search.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace qv {

namespace {

// Fresh starts from the same draws before giving up.
constexpr int FillAttempts = 100;

void CheckRange(int value, int top, const char* what)
{
    if (value < 1 || value > top)
        throw RangeError(std::string(what) + " " + std::to_string(value) + " is outside 1.." + std::to_string(top));
}

Puzzle FullSolution(const GeneratorOptions& options, Random& random)
{
    for (int attempt = 0; attempt < FillAttempts; ++attempt)
        if (auto full = MakeFullSolution(options.Rows, options.Cols, options.MaxRoomSize, random))
            return std::move(*full);
    throw std::runtime_error("no board of " + std::to_string(options.Rows) + " x " + std::to_string(options.Cols) +
                             " could be numbered with rooms of at most " + std::to_string(options.MaxRoomSize) +
                             " cells");
}

// Whether `test` holds of the puzzle settled without the given in `cell`.
template <typename Test>
bool HoldsWithout(Puzzle& puzzle, int cell, Test test)
{
    const std::uint8_t number = std::exchange(puzzle.Givens[cell], 0);
    Propagator propagator(puzzle);
    Candidates start;
    const bool holds = propagator.Start(start) && test(propagator, start);
    puzzle.Givens[cell] = number;
    return holds;
}

// The given in `cell` can go when the rest still decide every cell by
// propagation and probing around it: then the solution stays unique for
// certain, and checking it is cheap.
bool StaysDecided(Puzzle& puzzle, int cell)
{
    return HoldsWithout(puzzle, cell, [&](Propagator& propagator, Candidates& candidates) {
        return propagator.Probe(candidates, puzzle.Rooms[puzzle.Room[cell]]) &&
               std::ranges::all_of(candidates, [](std::uint16_t options) { return std::has_single_bit(options); });
    });
}

// The given in `cell` can go when the full search, trying at most `budget`
// numbers, still finds exactly one solution. The last given taken away so
// bounds the search that solving the finished puzzle takes.
bool StaysUnique(Puzzle& puzzle, int cell, std::size_t budget)
{
    return HoldsWithout(puzzle, cell, [&](Propagator& propagator, Candidates& start) {
        const SearchResult result = CountSolutions(propagator, start, {.Solutions = 2, .Choices = budget});
        return result.Count == 1 && !result.OutOfChoices;
    });
}

}  // namespace

void GeneratePuzzle(const GeneratorOptions& options, Board& board)
{
    CheckRange(options.Rows, MaxBoardSide, "row count");
    CheckRange(options.Cols, MaxBoardSide, "column count");
    CheckRange(options.MaxRoomSize, MaxNumber, "room size");
    Random random(options.Seed);
    Puzzle puzzle = FullSolution(options, random);
    std::vector<int> order(puzzle.CellCount());
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    for (int cell : order)
        if (StaysDecided(puzzle, cell))
            puzzle.Givens[cell] = 0;
    if (options.SearchBudget > 0)
        for (int cell : order)
            if (puzzle.Givens[cell] != 0 && StaysUnique(puzzle, cell, options.SearchBudget))
                puzzle.Givens[cell] = 0;
    WritePuzzle(puzzle, board);
}

}  // namespace qv
