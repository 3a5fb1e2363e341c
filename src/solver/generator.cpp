#include "solver/generator.h"

#include "model/errors.h"
#include "solver/full_solution.h"
#include "solver/puzzle.h"
#include "solver/thinning.h"

#include <algorithm>
#include <numeric>
#include <optional>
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

void CheckRange(int value, int top, const char* what)
{
    if (value < 1 || value > top)
        throw RangeError(std::string(what) + " " + std::to_string(value) + " is outside 1.." + std::to_string(top));
}

// Nothing when the budget runs out.
std::optional<Puzzle> FullSolution(const GeneratorOptions& options, Random& random, const SolveBudget& budget)
{
    for (int attempt = 0; attempt < FillAttempts; ++attempt) {
        std::optional<Puzzle> full = MakeFullSolution(options.Rows, options.Cols, options.MaxRoomSize, random, budget);
        if (full || budget.Spent())
            return full;
    }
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
    WritePuzzle(*GeneratedPuzzle(options, {}), board);
}

std::optional<Puzzle> GeneratedPuzzle(const GeneratorOptions& options, const SolveBudget& budget)
{
    CheckGeneratorOptions(options);
    Random random(options.Seed);
    std::optional<Puzzle> puzzle = FullSolution(options, random, budget);
    if (!puzzle)
        return puzzle;
    std::vector<int> order(std::size_t(puzzle->CellCount()));
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    bool thinned = true;
    if (options.Thin == Thinning::Decided) {
        thinned = ThinWithin(*puzzle, Grade::Hard, order, budget);
    } else {
        thinned = GivensForUniqueness(*puzzle, random, budget) && ThinNearby(*puzzle, order, NearReach, budget);
        if (thinned && options.Thin == Thinning::Minimal) {
            // Every given that can go.
            ThinOneByOne(*puzzle, order, budget, [](int) { return false; });
            thinned = !budget.Spent();
        }
    }
    if (!thinned)
        return std::nullopt;
    return puzzle;
}

}  // namespace qv
