#include "solver/generator.h"

#include "model/errors.h"
#include "solver/full_solution.h"
#include "solver/puzzle.h"
#include "solver/thinning.h"

#include <algorithm>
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
    const int shortSide = std::min(options.Rows, options.Cols);
    const int longSide = std::max(options.Rows, options.Cols);
    // Rooms of one cell hold nothing but 1s, which may not stand side by side.
    if (options.MaxRoomSize == 1 && longSide > 1)
        throw RangeError("rooms of 1 cell can only number a 1 x 1 board: every number is 1, and no two 1s may "
                         "stand side by side");
    // Rooms of up to two cells hold 1s and 2s: two 2s in a line need two
    // cells between them, which cannot all be 1s as 1s may not touch, so a
    // line holds one 2 and at most 3 cells, "1 2 1", and two such lines
    // side by side would put 1s side by side.
    if (options.MaxRoomSize == 2 && longSide > 2 && (longSide > 3 || shortSide > 1))
        throw RangeError("rooms of at most 2 cells can only number boards up to 2 x 2, 1 x 3 and 3 x 1: a row or "
                         "column holds at most 3 cells (1 2 1), and two such lines cannot stand side by side");
}

void CheckGeneratorOptions(const GeneratorOptions& options, Grade level)
{
    CheckGeneratorOptions(options);
    // With one or two cells, the one number left open always has one place left in its room.
    if (level != Grade::Easy && options.Rows * options.Cols <= 2)
        throw RangeError("every puzzle of " + std::to_string(options.Rows) + " x " + std::to_string(options.Cols) +
                         " is easy: it leaves at most one number open, with one place left in its room");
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
