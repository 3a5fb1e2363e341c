/*
 * Times the command-line tool, run inside this process, as it turns puzzle files into PDFs: a
 * booklet of fifty small puzzles, and one 127 x 127 board with its solution. The puzzles are
 * generated and written to a temporary folder first, outside the timing, and RunOrFail then
 * repeats the one command. It needs its own main, because Qt must be set up before a benchmark
 * runs.
 */
#include "files/game_state.h"
#include "files/puzzle_writer.h"
#include "solver/generator.h"
#include "tool/tool.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder()
{
    const fs::path dir = fs::temp_directory_path() / "quorvantile-print-bench";
    fs::create_directories(dir);
    return dir;
}

std::string Generated(const fs::path& dir, int side, std::uint32_t seed)
{
    qv::NullBoardObserver observer;
    auto board = std::make_unique<qv::Board>(observer);
    qv::GeneratePuzzle({side, side, seed, 9}, *board);
    qv::GameState state;
    // Side and seed together keep the files apart: side 10 with seed 3 gives Q10s3.txt, so the
    // fifty puzzles of the booklet do not overwrite each other.
    const fs::path path = dir / ("Q" + std::to_string(side) + "s" + std::to_string(seed) + ".txt");
    qv::WritePuzzleFile(*board, state, path.string(), false);
    return path.string();
}

void RunOrFail(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        std::ostringstream out, err;
        if (qv::RunTool(args, out, err) != qv::ExitOk)
            state.SkipWithError(err.str().c_str());
    }
}

// Fifty graded 10 x 10 puzzles, four to a page, with their solutions:
// reading, solving, grading and the PDF.
void BookletOfFifty(benchmark::State& state)
{
    const fs::path dir = BenchFolder();
    std::vector<std::string> args{"book"};
    for (std::uint32_t seed = 1; seed <= 50; ++seed)
        args.push_back(Generated(dir, 10, seed));
    args.insert(args.end(), {"-o", (dir / "book.pdf").string(), "--per-page", "4", "--solutions"});
    RunOrFail(state, args);
}
BENCHMARK(BookletOfFifty)->Unit(benchmark::kMillisecond);

// The largest board with its solution: 16,129 numbers and their lines.
void SolvedPdfOf127(benchmark::State& state)
{
    const fs::path dir = BenchFolder();
    RunOrFail(state, {"render", Generated(dir, 127, 1), "-o", (dir / "board.pdf").string(), "--solution"});
}
BENCHMARK(SolvedPdfOf127)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to come
    // first. With the offscreen plugin the benchmarks run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
