#include "model/errors.h"
#include "solver/full_solution.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/thinning.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace qv {

namespace {

constexpr int LevelAttempts = 40;
// Givens taken away beyond the deductions between looks at the grade.
constexpr int GradeEvery = 16;

// Takes away, in `order`, givens that only a search shows unneeded, until
// the deductions no longer finish the puzzle; false when they always do, or
// the budget runs out. Fewer givens never let the deductions finish again,
// so the grade, which costs as much as a few dozen givens taken, is asked
// only now and then.
bool BeyondDeductions(Puzzle& puzzle, const std::vector<int>& order, const SolveBudget& budget)
{
    bool beyond = false;
    const int taken = ThinOneByOne(puzzle, order, budget, [&](int count) {
        return beyond = count % GradeEvery == 0 && !Assess(puzzle, budget).Finished;
    });
    // At a multiple of GradeEvery the grade has just been asked of this very
    // puzzle (and none taken means the deductions finish it still).
    if (!beyond && taken % GradeEvery != 0 && !budget.Spent())
        beyond = !Assess(puzzle, budget).Finished;
    return beyond && !budget.Spent();
}

// A board numbered from `seed`, thinned while the deductions of `level`
// still finish it, or for Expert just beyond where they do; nothing when
// the seed numbers no board or the budget runs out.
std::optional<Puzzle> ThinnedWithin(const GeneratorOptions& options, Grade level, const SolveBudget& budget)
{
    Random random(options.Seed);
    std::optional<Puzzle> puzzle = MakeFullSolution(options.Rows, options.Cols, options.MaxRoomSize, random, budget);
    if (!puzzle)
        return puzzle;
    std::vector<int> order(std::size_t(puzzle->CellCount()));
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    if (!ThinWithin(*puzzle, std::min(level, Grade::Hard), order, budget) ||
        (level == Grade::Expert && !BeyondDeductions(*puzzle, order, budget)))
        return std::nullopt;
    return puzzle;
}

// A grade cut short by the budget is no grade.
bool IsAt(const std::optional<Puzzle>& puzzle, Grade level, const SolveBudget& budget)
{
    return puzzle && Assess(*puzzle, budget).Level == level && !budget.Spent();
}

}  // namespace

bool GeneratePuzzleAt(GeneratorOptions options, Grade level, Board& board, const SolveBudget& budget)
{
    CheckGeneratorOptions(options);
    const std::uint32_t first = options.Seed;
    for (int attempt = 0; attempt < LevelAttempts; ++attempt, ++options.Seed) {
        if (budget.Spent())
            return false;
        const std::optional<Puzzle> puzzle = ThinnedWithin(options, level, budget);
        // Expert was graded on the way; grading again would try every open cell once more.
        if (level == Grade::Expert ? puzzle.has_value() : IsAt(puzzle, level, budget)) {
            WritePuzzle(*puzzle, board);
            return true;
        }
    }
    if (budget.Spent())
        return false;
    throw std::runtime_error("no " + std::string(GradeNames[std::size_t(level)]) + " puzzle of " +
                             std::to_string(options.Rows) + " x " + std::to_string(options.Cols) + " from seed " +
                             std::to_string(first) + " to " + std::to_string(options.Seed - 1));
}

}  // namespace qv
