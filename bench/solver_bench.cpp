#include "solver/generator.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Proves the solution of a generated puzzle unique, counting up to two. The
// generator takes givens away until a search of 100 tries no longer shows
// the solution unique: about 15% of the cells stay given.
void SolveGenerated(benchmark::State& state, int rows, int cols)
{
    qv::NullBoardObserver observer;
    auto board = std::make_unique<qv::Board>(observer);
    qv::GeneratePuzzle({.Rows = rows, .Cols = cols, .Seed = 1}, *board);
    for (auto _ : state) {
        const qv::SolveResult result = qv::Solve(*board);
        if (result.Outcome != qv::Verdict::Unique)
            state.SkipWithError("the generated puzzle is not unique");
        benchmark::DoNotOptimize(result.Count);
    }
}
BENCHMARK_CAPTURE(SolveGenerated, 10x10, 10, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveGenerated, 17x17, 17, 17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveGenerated, 50x64, 50, 64)->Unit(benchmark::kMillisecond);

void Generate(benchmark::State& state, int rows, int cols)
{
    qv::NullBoardObserver observer;
    auto board = std::make_unique<qv::Board>(observer);
    std::uint32_t seed = 1;
    for (auto _ : state)
        qv::GeneratePuzzle({.Rows = rows, .Cols = cols, .Seed = seed++}, *board);
}
BENCHMARK_CAPTURE(Generate, 10x10, 10, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, 17x17, 17, 17)->Unit(benchmark::kMillisecond);

}  // namespace
