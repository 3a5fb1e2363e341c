/*
 * Times saving and restoring a 127 x 127 game whose move log is full. LargestGame builds it before
 * the timing starts; one benchmark then writes it to a file and reads it back, one parses text
 * already in memory, and one only builds the text. Reading has a fixed order: parse the lines, lay
 * the puzzle on a second board, replay the log on what was laid.
 */
#include "files/game_in_progress.h"
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using qv::Board;

// The largest game: 127 x 127 one-cell rooms and a full move log of 1s
// placed on and taken off every other cell, pass after pass.
std::unique_ptr<Board> LargestGame(qv::BoardObserver& observer)
{
    auto board = std::make_unique<Board>(observer);
    board->SetSize(127, 127);
    board->ResetGrid();
    // An edge has one odd and one even index, so their sum is odd: [1][2] lies between the first
    // two cells of row 1, while [2][2] is a corner. Stopping at 253 leaves the border at 0 and 254
    // alone.
    for (int i = 1; i < 254; ++i)
        for (int j = 1; j < 254; ++j)
            if ((i + j) % 2 == 1)
                board->BoardGrid[i][j].Style = qv::ThickLine;
    board->AnalyseRooms();
    board->ResetPlay();
    board->AppMode = qv::Mode::Play;
    // Row 1 starts at c = 1 and row 2 at c = 2, so no two 1s touch. All three loops test the
    // capacity, so the log ends exactly full, even in mid-row.
    while (board->MoveCount < qv::MoveLogCapacity)
        for (int r = 1; r <= 127 && board->MoveCount < qv::MoveLogCapacity; ++r)
            for (int c = 1 + (r + 1) % 2; c <= 127 && board->MoveCount < qv::MoveLogCapacity; c += 2)
                board->PlaceNumber(r, c, 1);
    return board;
}

void WriteAndReadBackGame(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    const auto game = LargestGame(observer);
    auto board = std::make_unique<Board>(observer);
    board->AppMode = qv::Mode::Play;
    qv::GameState gameState;
    const std::string path = (std::filesystem::temp_directory_path() / "qv_files_bench_game.txt").string();
    for (auto _ : state) {
        qv::WritePuzzleFile(*game, gameState, path, true);
        const qv::PuzzleRead read = qv::ReadPuzzleText(qv::LoadTextLines(path), true);
        qv::LayPuzzle(*board, read);
        qv::ReplayMoves(*board, *read.Log);
    }
    std::filesystem::remove(path);
    if (board->MoveCount != qv::MoveLogCapacity)
        state.SkipWithError("the game did not read back whole");
}
BENCHMARK(WriteAndReadBackGame)->Unit(benchmark::kMillisecond);

void ReadGameText(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    const auto lines = qv::SplitLines(qv::PuzzleText(*LargestGame(observer), 3600, true));
    auto board = std::make_unique<Board>(observer);
    board->AppMode = qv::Mode::Play;
    for (auto _ : state) {
        const qv::PuzzleRead read = qv::ReadPuzzleText(lines, true);
        qv::LayPuzzle(*board, read);
        qv::ReplayMoves(*board, *read.Log);
    }
}
BENCHMARK(ReadGameText)->Unit(benchmark::kMillisecond);

// What the window builds on its own thread after a move, for the writer
// thread to keep: the whole game as text.
void GameInProgressOfLargestGame(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    const auto game = LargestGame(observer);
    const qv::GameState gameState;
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::CurrentGameText(*game, gameState, {}));
}
BENCHMARK(GameInProgressOfLargestGame)->Unit(benchmark::kMillisecond);

}  // namespace
