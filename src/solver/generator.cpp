#include "solver/generator.h"

#include "model/errors.h"
#include "solver/full_solution.h"
#include "solver/puzzle.h"
#include "solver/thinning.h"

#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace qv {

namespace {

// Fresh starts from the same draws before giving up.
constexpr int FillAttempts = 100;
// Half the side of the square around a given that shows it unneeded in a
// millisecond.
constexpr int NearReach = 5;
// Dead ends the SAT solver may meet in showing a given unneeded on the whole
// board before the given is kept.
constexpr int BoardConflicts = 1000;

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

}  // namespace

void CheckGeneratorOptions(const GeneratorOptions& options)
{
    CheckRange(options.Rows, MaxBoardSide, "row count");
    CheckRange(options.Cols, MaxBoardSide, "column count");
    CheckRange(options.MaxRoomSize, MaxNumber, "room size");
}

void GeneratePuzzle(const GeneratorOptions& options, Board& board)
{
    CheckGeneratorOptions(options);
    Random random(options.Seed);
    Puzzle puzzle = FullSolution(options, random);
    std::vector<int> order(puzzle.CellCount());
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    const auto thin = [&](auto stays) {
        for (int cell : order)
            if (puzzle.Givens[cell] != 0 && stays(puzzle, cell))
                puzzle.Givens[cell] = 0;
    };
    if (options.Thin == Thinning::Decided) {
        thin(StaysDecided);
    } else {
        GivensForUniqueness(puzzle, random);
        thin([](Puzzle& puzzle, int cell) { return StaysUniqueNearby(puzzle, cell, NearReach); });
        if (options.Thin == Thinning::Minimal)
            thin([](Puzzle& puzzle, int cell) { return StaysUniqueOnBoard(puzzle, cell, BoardConflicts); });
    }
    WritePuzzle(puzzle, board);
}

}  // namespace qv
