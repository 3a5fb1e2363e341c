#include "../tests/solver/follow_hints.h"
#include "model/board_observer.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/proposal.h"
#include "solver/puzzle.h"
#include "solver/random.h"
#include "solver/solver.h"
#include "solver/solving_path.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using qv::Grade;

// A puzzle as the tool's generate command makes it: with a level, or
// without one, thinned only while the solution stays unique.
qv::Puzzle Generated(int rows, int cols, std::uint32_t seed, std::optional<Grade> level,
                     qv::Thinning thin = qv::Thinning::Unique)
{
    qv::NullBoardObserver observer;
    qv::Board board(observer);
    const qv::GeneratorOptions options{.Rows = rows, .Cols = cols, .Seed = seed, .Thin = thin};
    if (level)
        qv::GeneratePuzzleAt(options, *level, board);
    else
        qv::GeneratePuzzle(options, board);
    return qv::PuzzleOf(board);
}

// The plain unique puzzle and the levels of one size side by side, as
// `generate` makes them with seed 3.
void Generate(benchmark::State& state, int rows, int cols, std::optional<Grade> level)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Generated(rows, cols, 3, level).Givens.data());
}

BENCHMARK_CAPTURE(Generate, 127x127_unique, 127, 127, std::nullopt)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 127x127_medium, 127, 127, Grade::Medium)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 127x127_hard, 127, 127, Grade::Hard)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 50x64_unique, 50, 64, std::nullopt)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 50x64_easy, 50, 64, Grade::Easy)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 50x64_medium, 50, 64, Grade::Medium)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 50x64_hard, 50, 64, Grade::Hard)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 50x64_expert, 50, 64, Grade::Expert)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, 31x45_expert, 31, 45, Grade::Expert)->Unit(benchmark::kSecond)->Iterations(1);

// The proposal a composer got before: the first cell where the two
// solutions found differ, with the first one's number.
qv::ProposedGiven FirstDifference(const qv::Puzzle&, const std::vector<qv::SolutionGrid>& found)
{
    return qv::FirstDifference(found);
}

// Proposals taken one after another, from generated 17 x 17 puzzles thinned
// to nearly the fewest givens, with four of them left out, until one solution is left: the average count,
// over ten seeds, beside the number of givens left out.
template <typename Propose>
void ProposalsToOneSolution(benchmark::State& state, Propose propose)
{
    constexpr int Seeds = 10;
    constexpr int LeftOut = 4;
    int proposals = 0;
    for (auto _ : state) {
        proposals = 0;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            qv::Puzzle puzzle = Generated(17, 17, seed, std::nullopt, qv::Thinning::Minimal);
            std::vector<int> givens;
            for (int cell = 0; cell < puzzle.CellCount(); ++cell)
                if (puzzle.Givens[cell] != 0)
                    givens.push_back(cell);
            qv::Random random(seed);
            random.Shuffle(givens);
            for (int n = 0; n < LeftOut; ++n)
                puzzle.Givens[givens[n]] = 0;
            for (qv::SolveResult result = qv::Solve(puzzle); result.Outcome == qv::Verdict::Several;
                 result = qv::Solve(puzzle)) {
                const qv::ProposedGiven given = propose(puzzle, result.Solutions);
                puzzle.Givens[given.Cell] = std::uint8_t(given.Number);
                ++proposals;
            }
        }
    }
    state.counters["proposals"] = double(proposals) / Seeds;
    state.counters["left_out"] = LeftOut;
}

BENCHMARK_CAPTURE(ProposalsToOneSolution, first_difference, FirstDifference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ProposalsToOneSolution, rules_out_most,
                  [](const qv::Puzzle& puzzle, const std::vector<qv::SolutionGrid>& found) {
                      return qv::ProposeGiven(puzzle, found);
                  })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Entering every hint in turn solves the puzzle with the solver's solution,
// at every level; an error names the first hint that went wrong.
void HintsToTheEnd(benchmark::State& state, int rows, int cols)
{
    int hints = 0;
    int fromSolution = 0;
    for (auto _ : state) {
        for (const Grade level : {Grade::Easy, Grade::Medium, Grade::Hard, Grade::Expert}) {
            const qv::Puzzle puzzle = Generated(rows, cols, 2, level);
            const qv::SolveResult solved = qv::Solve(puzzle);
            if (solved.Outcome != qv::Verdict::Unique) {
                state.SkipWithError("a generated puzzle without one solution");
                return;
            }
            const qv::test::HintsFollowed followed = qv::test::FollowHints(puzzle, solved.Solutions.front().Numbers);
            if (!followed.Fault.empty()) {
                state.SkipWithError((std::string(qv::GradeNames[std::size_t(level)]) + ", " + followed.Fault).c_str());
                return;
            }
            hints += followed.Hints;
            fromSolution += followed.FromSolution;
        }
    }
    state.counters["hints"] = hints;
    state.counters["from_solution"] = fromSolution;
}

BENCHMARK_CAPTURE(HintsToTheEnd, 10x10, 10, 10)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(HintsToTheEnd, 17x17, 17, 17)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(HintsToTheEnd, 31x45, 31, 45)->Unit(benchmark::kSecond)->Iterations(1);

// The whole solving path, as `explain` prints it, of a generated puzzle.
void Explain(benchmark::State& state, int side)
{
    const qv::Puzzle puzzle = Generated(side, side, 1, std::nullopt);
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::PathOf(puzzle).Steps.data());
}

BENCHMARK_CAPTURE(Explain, 17x17, 17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explain, 127x127, 127)->Unit(benchmark::kMillisecond);

// A hint on a 127 x 127 board: at the start, and halfway through.
void HintOnTheLargestBoard(benchmark::State& state, bool halfway)
{
    const qv::Puzzle puzzle = Generated(127, 127, 1, std::nullopt);
    std::vector<std::uint8_t> numbers = puzzle.Givens;
    if (halfway) {
        const auto& solution = qv::Solve(puzzle).Solutions.front().Numbers;
        std::copy_n(solution.begin(), solution.size() / 2, numbers.begin());
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::NextHint(puzzle, numbers).Number);
}

BENCHMARK_CAPTURE(HintOnTheLargestBoard, start, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintOnTheLargestBoard, halfway, true)->Unit(benchmark::kMillisecond);

}  // namespace
