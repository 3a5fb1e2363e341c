#include "solver/generator.h"

#include "model/errors.h"
#include "solver/full_solution.h"
#include "solver/puzzle.h"
#include "solver/search.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace qv {

namespace {

// Fresh starts from the same draws before giving up.
constexpr int FillAttempts = 100;
// A given stays unless uniqueness without it is shown within this many
// tried numbers: the puzzle stays unique for certain, and solvable with
// little guessing.
constexpr std::size_t ChoicesPerRemoval = 200;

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

// The given in `cell` can go when no solution has another number there.
bool StaysUnique(Puzzle& puzzle, int cell)
{
    const int number = puzzle.Givens[cell];
    puzzle.Givens[cell] = 0;
    Propagator propagator(puzzle);
    Candidates start;
    bool unique = !propagator.Start(start) || !propagator.Exclude(start, cell, number);
    if (!unique) {
        const SearchResult other = CountSolutions(propagator, start, {.Solutions = 1, .Choices = ChoicesPerRemoval});
        unique = other.Count == 0 && !other.OutOfChoices;
    }
    puzzle.Givens[cell] = std::uint8_t(number);
    return unique;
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
        if (StaysUnique(puzzle, cell))
            puzzle.Givens[cell] = 0;
    WritePuzzle(puzzle, board);
}

}  // namespace qv
