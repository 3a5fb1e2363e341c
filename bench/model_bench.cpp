#include "model/board.h"
#include "model/play_history.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using qv::Board;

std::unique_ptr<Board> LargestBoard(qv::BoardObserver& observer, bool everyEdgeThick)
{
    auto board = std::make_unique<Board>(observer);
    board->SetSize(127, 127);
    board->ResetGrid();
    if (everyEdgeThick)
        for (int i = 1; i < 254; ++i)
            for (int j = 1; j < 254; ++j)
                if ((i + j) % 2 == 1)
                    board->BoardGrid[i][j].Style = qv::ThickLine;
    return board;
}

void AnalyseOneRoom(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = LargestBoard(observer, false);
    for (auto _ : state)
        board->AnalyseRooms();
    benchmark::DoNotOptimize(board->RoomCount);
}
BENCHMARK(AnalyseOneRoom)->Unit(benchmark::kMicrosecond);

void AnalyseOneCellRooms(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = LargestBoard(observer, true);
    for (auto _ : state)
        board->AnalyseRooms();
    benchmark::DoNotOptimize(board->RoomCount);
}
BENCHMARK(AnalyseOneCellRooms)->Unit(benchmark::kMicrosecond);

// One move and its undo in the middle of a full board of one-cell rooms,
// where the distance walk has a long way to go for a 9.
void PlaceAndUndo(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = LargestBoard(observer, true);
    board->AnalyseRooms();
    board->ResetPlay();
    board->AppMode = qv::Mode::Play;
    for (auto _ : state) {
        board->PlaceNumber(64, 64, 1);
        board->Undo();
    }
    benchmark::DoNotOptimize(board->MoveCount);
}
BENCHMARK(PlaceAndUndo)->Unit(benchmark::kNanosecond);

// The same move through the history with the automatic removal of marks on,
// which looks at every cell for the room: the cost a move pays at most.
void PlaceWithMarkRemovalAndUndo(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = LargestBoard(observer, true);
    board->AnalyseRooms();
    board->ResetPlay();
    board->AppMode = qv::Mode::Play;
    auto marks = std::make_unique<qv::PencilMarks>();
    auto history = std::make_unique<qv::PlayHistory>(*board, *marks, observer);
    history->AutoRemoval = true;
    history->ToggleMark(64, 65, 1);
    for (auto _ : state) {
        history->PlaceNumber(64, 64, 1);
        history->Undo();
    }
    benchmark::DoNotOptimize(board->MoveCount);
}
BENCHMARK(PlaceWithMarkRemovalAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace
