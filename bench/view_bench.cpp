#include "model/board.h"
#include "view/board_renderer.h"
#include "view/my_image.h"
#include "view/screen_board.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using qv::Board;

constexpr int SurfaceWidth = 1920;
constexpr int SurfaceHeight = 1080;

// Text needs a GUI application; without a display the offscreen platform serves.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "view_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
}

// The heaviest board there is: 127 x 127 one-cell rooms, every cell numbered,
// a third of them given, both colours of numbers present.
std::unique_ptr<Board> FullBoard(qv::BoardObserver& observer)
{
    auto board = std::make_unique<Board>(observer);
    board->SetSize(qv::MaxBoardSide, qv::MaxBoardSide);
    board->ResetGrid();
    for (int i = 1; i < 2 * qv::MaxBoardSide; ++i)
        for (int j = 1; j < 2 * qv::MaxBoardSide; ++j)
            if ((i + j) % 2 == 1)
                board->BoardGrid[i][j].Style = 2;
    for (int r = 1; r <= qv::MaxBoardSide; ++r) {
        for (int c = 1; c <= qv::MaxBoardSide; ++c) {
            board->Cell(r, c).Number = std::uint8_t(1 + (7 * r + c) % qv::MaxNumber);
            board->Cell(r, c).Editable = (r + c) % 3 != 0;
        }
    }
    board->CurrentNumber = 5;
    return board;
}

// The window's board surface at the given zoom, centred on the board.
std::unique_ptr<qv::TMyImage> Surface(int unit)
{
    EnsureGuiApplication();
    auto image = std::make_unique<qv::TMyImage>(SurfaceWidth, SurfaceHeight);
    image->ScaleAxes(1, -1);
    image->SetUnit(unit);
    image->SetFontSize(unit);
    return image;
}

void PlainFill(benchmark::State& state)
{
    auto image = Surface(4);
    for (auto _ : state)
        image->FillCanvas(qv::clOlive);
}
BENCHMARK(PlainFill)->Unit(benchmark::kMillisecond);

void DrawFullBoard(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = FullBoard(observer);
    auto image = Surface(int(state.range(0)));
    qv::BoardRenderer renderer(*board, *image);
    for (auto _ : state)
        renderer.DrawBoard();
}
BENCHMARK(DrawFullBoard)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

// The two side by side, taking turns, so that both meet the same machine;
// the fastest of each counts, since a busy machine only ever slows one down.
void RedrawOverPlainFill(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = FullBoard(observer);
    auto image = Surface(int(state.range(0)));
    qv::BoardRenderer renderer(*board, *image);
    using Clock = std::chrono::steady_clock;
    Clock::duration fill = Clock::duration::max();
    Clock::duration redraw = Clock::duration::max();
    for (auto _ : state) {
        const auto start = Clock::now();
        image->FillCanvas(qv::clOlive);
        const auto filled = Clock::now();
        renderer.DrawBoard();
        const auto drawn = Clock::now();
        fill = std::min(fill, filled - start);
        redraw = std::min(redraw, drawn - filled);
    }
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    state.counters["fill_ms"] = ms(fill);
    state.counters["redraw_ms"] = ms(redraw);
    state.counters["ratio"] = ms(redraw) / ms(fill);
}
BENCHMARK(RedrawOverPlainFill)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

// A screen of two device pixels to a pixel: a view of 1280 x 800 drawn on
// 2560 x 1600, the device pixels of the surface above and a third more.
void DrawFullBoardAtRatio2(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = FullBoard(observer);
    EnsureGuiApplication();
    qv::TMyImage view(1280, 800);
    view.ScaleAxes(1, -1);
    view.SetUnit(int(state.range(0)));
    view.SetFontSize(int(state.range(0)));
    qv::ScreenBoard screen(*board, view);
    screen.SetPixelRatio(2);
    for (auto _ : state)
        screen.DrawBoard();
}
BENCHMARK(DrawFullBoardAtRatio2)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

// A two-digit given number in a cell in the middle of the view.
void DrawOneCell(benchmark::State& state)
{
    qv::NullBoardObserver observer;
    auto board = FullBoard(observer);
    auto image = Surface(40);
    qv::BoardRenderer renderer(*board, *image);
    renderer.DrawBoard();
    board->Cell(64, 64).Number = 12;
    board->Cell(64, 64).Editable = false;
    for (auto _ : state)
        renderer.DrawCell(127, 127);
}
BENCHMARK(DrawOneCell)->Unit(benchmark::kMicrosecond);

}  // namespace
