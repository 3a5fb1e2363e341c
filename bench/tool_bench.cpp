/*
 * Times the tool's check command over a thousand puzzle files given in one call. GameFiles solves
 * and plays one generated board, then writes that same board under a thousand names and returns
 * the command line that the timed loop hands to RunTool.
 */
#include "files/puzzle_writer.h"
#include "solver/generator.h"
#include "solver/solver.h"
#include "tool/puzzle_file.h"
#include "tool/tool.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// 1,000 games of 17 x 17, each with a play log that fills the board.
std::vector<std::string> GameFiles(const fs::path& dir)
{
    qv::NullBoardObserver observer;
    auto board = std::make_unique<qv::Board>(observer);
    qv::GeneratePuzzle({17, 17, 11, 9}, *board);
    qv::PlaySolution(*board, qv::Solve(*board).Solutions.front());
    qv::GameState state;
    fs::create_directories(dir);
    std::vector<std::string> args{"check"};
    for (int n = 0; n < 1000; ++n) {
        // The paths follow the command word in args, so args.back() is the file to write next.
        args.push_back((dir / ("QuorvantileG" + std::to_string(n) + "_.txt")).string());
        qv::WritePuzzleFile(*board, state, args.back(), true);
    }
    return args;
}

void CheckThousandGames(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / "quorvantile-tool-bench";
    const std::vector<std::string> args = GameFiles(dir);
    for (auto _ : state) {
        // Fresh streams each round keep one round's output from piling up in the next.
        std::ostringstream out, err;
        if (qv::RunTool(args, out, err) != qv::ExitOk)
            state.SkipWithError("check failed");
    }
    fs::remove_all(dir);
}
BENCHMARK(CheckThousandGames)->Unit(benchmark::kMillisecond);

}  // namespace
