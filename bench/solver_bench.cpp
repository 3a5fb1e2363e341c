/*
 * Times the solver, the generator and the grader on boards from 10 x 10 to 127 x 127, and sets the
 * solver beside two yardsticks: the SAT search alone and the external program clingo. Puzzle
 * supplies the boards and keeps them on disk between runs; the benchmarks then copy them into
 * qv::Puzzle values, often with givens removed, before the timed loop starts. Most loops also
 * check the verdict, so a fast but wrong answer is reported as an error.
 */
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"
#include "solver/full_solution.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/puzzle.h"
#include "solver/random.h"
#include "solver/sat_search.h"
#include "solver/solver.h"
#include "solver/verdict_session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The observer is declared first because the board is constructed with it; members are also
// destroyed in reverse order, so the board goes first. Puzzle hands this out by unique_ptr, which
// keeps the observer at one address.
struct Generated {
    qv::NullBoardObserver observer;
    std::unique_ptr<qv::Board> board = std::make_unique<qv::Board>(observer);
};

// Minimal puzzles take a while to make (half a minute for 50 x 64), so each
// is kept as a puzzle file beside the benchmark after its first run.
std::unique_ptr<Generated> Puzzle(const qv::GeneratorOptions& options)
{
    auto made = std::make_unique<Generated>();
    // The name carries the options that tell these puzzles apart: Thinned(31, 45) starts with
    // Q31x45s1r14t, followed by the number of its Thin value. A benchmark that varies another
    // option must add it here, or it would be given the puzzle of a different setting.
    const fs::path file = fs::temp_directory_path() / "quorvantile-bench" /
                          ("Q" + std::to_string(options.Rows) + "x" + std::to_string(options.Cols) + "s" +
                           std::to_string(options.Seed) + "r" + std::to_string(options.MaxRoomSize) + "t" +
                           std::to_string(int(options.Thin)) + ".txt");
    qv::GameState state;
    // A file that exists is used as it stands, without asking the generator. After a change to the
    // generator the old puzzles stay in use until their files are deleted.
    if (fs::exists(file)) {
        qv::LayPuzzle(*made->board, qv::ReadPuzzleText(qv::LoadTextLines(file.string()), false));
        return made;
    }
    qv::GeneratePuzzle(options, *made->board);
    fs::create_directories(file.parent_path());
    qv::WritePuzzleFile(*made->board, state, file.string(), false);
    return made;
}

// Givens thinned until the solution just stays unique, rooms of up to 14
// cells: propagation alone leaves hundreds of cells open.
qv::GeneratorOptions Thinned(int rows, int cols, std::uint32_t seed = 1)
{
    return {.Rows = rows, .Cols = cols, .Seed = seed, .MaxRoomSize = 14, .Thin = qv::Thinning::Minimal};
}

void Solve(benchmark::State& state, qv::GeneratorOptions options)
{
    // Made before the loop, so neither generating the puzzle nor reading its file counts towards
    // the solving time.
    const auto puzzle = Puzzle(options);
    for (auto _ : state) {
        const qv::SolveResult result = qv::Solve(*puzzle->board);
        if (result.Outcome != qv::Verdict::Unique)
            state.SkipWithError("the generated puzzle is not unique");
        benchmark::DoNotOptimize(result.Count);
    }
}

// The same rules handed to the SAT solver whole, without propagation:
// solutions counted up to two.
qv::Verdict PlainSatVerdict(const qv::Puzzle& puzzle)
{
    // A given leaves its cell a single candidate, so a given 3 becomes Bit(3) alone; an open cell
    // starts with whatever AnyNumber allows it. Nothing is narrowed further before the search.
    qv::Candidates candidates(puzzle.CellCount());
    for (int cell = 0; cell < puzzle.CellCount(); ++cell)
        candidates[cell] = puzzle.Givens[cell] != 0 ? qv::Bit(puzzle.Givens[cell]) : puzzle.AnyNumber(cell);
    // The budget matters to the answer below: a second search that merely gave up would be counted
    // as Several, since anything but Exhausted is.
    const qv::SolveBudget unlimited;
    qv::SatSearch search(puzzle, candidates, unlimited, {.Settled = false, .CutRooms = {}});
    qv::Candidates solution;
    if (search.Find(solution) != qv::SatAnswer::Found)
        return qv::Verdict::NoSolution;
    // With the first solution forbidden, another Find can only bring a different one. Finding none
    // proves the first to be unique.
    search.Block(solution);
    return search.Find(solution) == qv::SatAnswer::Exhausted ? qv::Verdict::Unique : qv::Verdict::Several;
}

void PlainSat(benchmark::State& state, qv::GeneratorOptions options)
{
    const auto generated = Puzzle(options);
    const qv::Puzzle puzzle = qv::PuzzleOf(*generated->board);
    for (auto _ : state)
        if (PlainSatVerdict(puzzle) != qv::Verdict::Unique)
            state.SkipWithError("not unique");
}

// An answer-set program of the rules under clingo, a general solver, asked
// for two models: grounding and solving, as a user would run it.
const char* const AnswerSetRules = R"(
1 { num(R,C,K) : K = 1..N } 1 :- room(R,C,I), size(I,N).
:- size(I,N), K = 1..N, 2 { num(R,C,K) : room(R,C,I) }.
:- num(R,C,K), num(R,C+D,K), D = 1..K.
:- num(R,C,K), num(R+D,C,K), D = 1..K.
:- given(R,C,K), not num(R,C,K).
)";

void Clingo(benchmark::State& state, qv::GeneratorOptions options)
{
    // The shell returns nonzero when clingo cannot be run, and the benchmark is then skipped
    // before a puzzle is generated for it.
    if (std::system("clingo --version > /dev/null 2>&1") != 0) {
        state.SkipWithError("clingo is not installed (Debian package gringo)");
        return;
    }
    const auto generated = Puzzle(options);
    const qv::Puzzle puzzle = qv::PuzzleOf(*generated->board);
    const fs::path dir = fs::temp_directory_path() / "quorvantile-bench";
    fs::create_directories(dir);
    const fs::path program = dir / "rules.lp";
    // The rules give each cell one number from 1 to its room's size, let no number occur twice in
    // a room, and keep equal numbers K more than K cells apart in a row or column: a 3 in column 2
    // rules out a 3 in columns 3, 4 and 5. The temporary stream is closed at the end of this
    // statement, so the file is complete before clingo reads it.
    std::ofstream(program) << AnswerSetRules;
    const fs::path facts = dir / ("facts" + std::to_string(options.Rows) + "x" + std::to_string(options.Cols) + ".lp");
    {
        // The block around this stream closes it, and so flushes the facts to disk, before the
        // command runs.
        std::ofstream out(facts);
        // The room's index serves as its name and must match the one written in the room facts
        // below, since the rules join the two through it.
        for (std::size_t room = 0; room < puzzle.Rooms.size(); ++room)
            out << "size(" << room << "," << puzzle.Rooms[room].size() << ").\n";
        for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
            // Cells are numbered row by row from 0, while the facts count from 1: with 45 columns,
            // cell 46 is row 2, column 2.
            const int r = cell / puzzle.Cols + 1;
            const int c = cell % puzzle.Cols + 1;
            out << "room(" << r << "," << c << "," << puzzle.Room[cell] << ").\n";
            // Without the cast to int the stream would print the number's byte as a character.
            if (puzzle.Givens[cell] != 0)
                out << "given(" << r << "," << c << "," << int(puzzle.Givens[cell]) << ").\n";
        }
    }
    // Two models are enough to tell a unique solution from several. The quiet option keeps the
    // models themselves out of the output, leaving the summary that is searched below.
    const std::string command = "clingo --models=2 --quiet=2 " + program.string() + " " + facts.string();
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        std::ostringstream output;
        char buffer[4096];
        // The output is read to its end before pclose waits for the process; lines longer than the
        // buffer arrive in pieces and are joined again in the stream.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output << buffer;
        pclose(pipe);
        // The newline is part of the test: clingo writes 1+ when it stopped without finishing the
        // search, and that proves nothing about a second model. The spaces must match its summary
        // exactly.
        if (output.str().find("Models       : 1\n") == std::string::npos)
            state.SkipWithError("clingo did not prove one model");
    }
}

// Room size and thinning are left at the generator's defaults here, unlike in Thinned and Large.
constexpr qv::GeneratorOptions Small10{.Rows = 10, .Cols = 10, .Seed = 1};
constexpr qv::GeneratorOptions Small17{.Rows = 17, .Cols = 17, .Seed = 1};

BENCHMARK_CAPTURE(Solve, 10x10, Small10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, 17x17, Small17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, 31x45_thinned, Thinned(31, 45))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 31x45_thinned, Thinned(31, 45))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Clingo, 31x45_thinned, Thinned(31, 45))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Solve, 50x64_thinned, Thinned(50, 64))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 50x64_thinned, Thinned(50, 64))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Clingo, 50x64_thinned, Thinned(50, 64))->Unit(benchmark::kMillisecond)->Iterations(1);
// The first run of these makes the puzzle, in about ten minutes.
BENCHMARK_CAPTURE(Solve, 127x127_thinned, Thinned(127, 127))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 127x127_thinned, Thinned(127, 127))->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(Clingo, 127x127_thinned, Thinned(127, 127))->Unit(benchmark::kMillisecond)->Iterations(1);
// As the tool's generator leaves it: propagation and probing finish it.
constexpr qv::GeneratorOptions Large{.Rows = 127, .Cols = 127, .Seed = 1, .MaxRoomSize = 14};
BENCHMARK_CAPTURE(Solve, 127x127_generated, Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 127x127_generated, Large)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(Clingo, 127x127_generated, Large)->Unit(benchmark::kMillisecond)->Iterations(1);

// A composer's rooms before any given: several solutions, found and shown.
void LayoutWithoutGivens(benchmark::State& state, qv::GeneratorOptions options)
{
    qv::Puzzle puzzle = qv::PuzzleOf(*Puzzle(options)->board);
    // The rooms stay as generated; only the numbers go, so the solver has nothing but the layout
    // to start from.
    std::ranges::fill(puzzle.Givens, 0);
    for (auto _ : state) {
        const qv::SolveResult result = qv::Solve(puzzle);
        if (result.Outcome != qv::Verdict::Several)
            state.SkipWithError("an empty layout of rooms up to 14 cells should have several solutions");
    }
}
BENCHMARK_CAPTURE(LayoutWithoutGivens, 50x64, Thinned(50, 64))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutWithoutGivens, 127x127, Large)->Unit(benchmark::kMillisecond)->Iterations(2);

// Boards a composer works on: a generated puzzle with a share of its
// givens taken away, drawn the same way in every run, or one given from
// the middle row.
struct ComposerBoard {
    // A value no percentage can take, so it can share the field with the percentages.
    // ComposerPuzzle tests for it before it calculates with them.
    static constexpr int OneGiven = -1;

    qv::GeneratorOptions Options;
    // Runs from 0, which leaves the puzzle whole, to 100, which leaves no givens at all.
    int PercentAway = 0;
};

qv::Puzzle ComposerPuzzle(const ComposerBoard& board)
{
    qv::Puzzle puzzle = qv::PuzzleOf(*Puzzle(board.Options)->board);
    std::vector<int> givens;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell)
        if (puzzle.Givens[cell] != 0)
            givens.push_back(cell);
    if (board.PercentAway == ComposerBoard::OneGiven) {
        // The first cell of the middle row: on 127 x 127 that is 63 * 127 = 8001. The search takes
        // the first given at or after it, which relies on givens still being in ascending order
        // and on there being one that far down.
        const int middle = puzzle.Rows / 2 * puzzle.Cols;
        puzzle.Givens[*std::ranges::lower_bound(givens, middle)] = 0;
        return puzzle;
    }
    // The fixed seed makes the draw repeatable, so ComposerVerdict and ComposerPlainSat get the
    // same board for the same settings.
    qv::Random random(7);
    random.Shuffle(givens);
    // After the shuffle the front of the list is a random choice. The share is rounded down: 5
    // percent of 410 givens is 20.
    givens.resize(givens.size() * std::size_t(board.PercentAway) / 100);
    for (int cell : givens)
        puzzle.Givens[cell] = 0;
    return puzzle;
}

void ComposerVerdict(benchmark::State& state, ComposerBoard board)
{
    const qv::Puzzle puzzle = ComposerPuzzle(board);
    // The plain search gives the expected verdict once, outside the timing. On the large boards
    // this preparation can take far longer than the loop it serves.
    const qv::Verdict plain = PlainSatVerdict(puzzle);
    for (auto _ : state)
        if (qv::Solve(puzzle).Outcome != plain)
            state.SkipWithError("the verdict differs from the plain SAT encoding's");
}

void ComposerPlainSat(benchmark::State& state, ComposerBoard board)
{
    const qv::Puzzle puzzle = ComposerPuzzle(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainSatVerdict(puzzle));
}

BENCHMARK_CAPTURE(ComposerVerdict, 31x45_5pc_away, ComposerBoard{Thinned(31, 45), 5})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 31x45_5pc_away, ComposerBoard{Thinned(31, 45), 5})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ComposerVerdict, 50x64_half_away, ComposerBoard{Thinned(50, 64), 50})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 50x64_half_away, ComposerBoard{Thinned(50, 64), 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ComposerVerdict, 50x64_none, ComposerBoard{Thinned(50, 64), 100})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 50x64_none, ComposerBoard{Thinned(50, 64), 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ComposerVerdict, 127x127_20pc_away, ComposerBoard{Thinned(127, 127), 20})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 127x127_20pc_away, ComposerBoard{Thinned(127, 127), 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ComposerVerdict, 127x127_none, ComposerBoard{Thinned(127, 127), 100})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 127x127_none, ComposerBoard{Thinned(127, 127), 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ComposerVerdict, 127x127_one_away, ComposerBoard{Thinned(127, 127), ComposerBoard::OneGiven})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 127x127_one_away, ComposerBoard{Thinned(127, 127), ComposerBoard::OneGiven})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// As the tool leaves it, where propagation and probing finish the puzzle.
BENCHMARK_CAPTURE(ComposerVerdict, 127x127_generated_one_away, ComposerBoard{Large, ComposerBoard::OneGiven})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposerPlainSat, 127x127_generated_one_away, ComposerBoard{Large, ComposerBoard::OneGiven})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The next stroke after a verdict, as the composing window sees it: a
// session that gave the board's verdict and prepared for the next, then
// one stroke and its verdict, then the stroke taken back. The strokes take
// turns: a number of the puzzle's solution given in an open cell, a given
// taken away, and a number given where the solution has another.
void StrokeAfterVerdict(benchmark::State& state, ComposerBoard board)
{
    const qv::Puzzle before = ComposerPuzzle(board);
    const qv::Puzzle full = qv::PuzzleOf(*Puzzle(board.Options)->board);
    // Taking givens away cannot invalidate a solution, so the one of the full puzzle also fits the
    // board before the strokes. That is what makes the first stroke below a correct number.
    const qv::SolutionGrid solution = qv::Solve(full).Solutions.front();
    // Each stroke starts as a copy of the same board and changes at most one cell of it, so the
    // strokes do not build on each other.
    std::vector<qv::Puzzle> strokes(3, before);
    const int middle = before.CellCount() / 2;
    for (int cell = middle; cell < before.CellCount(); ++cell)
        if (before.Givens[cell] == 0) {
            strokes[0].Givens[cell] = solution.Numbers[cell];
            break;
        }
    // The search for a given starts half a row after the middle, at cell 1632 instead of 1600 on
    // 50 x 64. Where all givens were taken away it finds none, and this stroke is then the
    // unchanged board.
    for (int cell = middle + before.Cols / 2; cell < before.CellCount(); ++cell)
        if (before.Givens[cell] != 0) {
            strokes[1].Givens[cell] = 0;
            break;
        }
    for (int cell = middle - before.Cols / 2; cell < before.CellCount(); ++cell)
        if (before.Givens[cell] == 0) {
            const int size = int(before.Rooms[before.Room[cell]].size());
            // Moves the solution's number one up within the room's range, wrapping at the end: in
            // a room of 5 cells a 3 becomes 4 and a 5 becomes 1. In a one-cell room it stays 1.
            strokes[2].Givens[cell] = std::uint8_t(solution.Numbers[cell] % size + 1);
            break;
        }
    qv::VerdictSession session;
    // The session must have solved and prepared this very board before a stroke is timed; the end
    // of each iteration puts it back in the same state.
    session.Solve(before);
    session.Prepare(before, {});
    double slowest = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        // The benchmark library reports an average, which would hide one slow stroke among quick
        // ones, so the worst is measured separately.
        const auto start = std::chrono::steady_clock::now();
        if (session.Solve(strokes[turn++ % strokes.size()]).Outcome == qv::Verdict::Unknown)
            state.SkipWithError("no verdict");
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Taking the stroke back and preparing again is not part of the wait after a stroke, so it
        // is kept out of the reported time.
        state.PauseTiming();
        session.Solve(before);
        session.Prepare(before, {});
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
}
// Six iterations over three strokes in turn time each stroke twice.
BENCHMARK_CAPTURE(StrokeAfterVerdict, 31x45_5pc_away, ComposerBoard{Thinned(31, 45), 5})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(StrokeAfterVerdict, 50x64_half_away, ComposerBoard{Thinned(50, 64), 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(StrokeAfterVerdict, 50x64_none, ComposerBoard{Thinned(50, 64), 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(StrokeAfterVerdict, 127x127_20pc_away, ComposerBoard{Thinned(127, 127), 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(StrokeAfterVerdict, 127x127_none, ComposerBoard{Thinned(127, 127), 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(StrokeAfterVerdict, 127x127_one_away, ComposerBoard{Thinned(127, 127), ComposerBoard::OneGiven})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
// Strokes on the puzzles themselves, where a verdict of one solution needs
// a proof.
BENCHMARK_CAPTURE(StrokeAfterVerdict, 50x64_thinned, ComposerBoard{Thinned(50, 64), 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(StrokeAfterVerdict, 127x127_thinned, ComposerBoard{Thinned(127, 127), 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

void Generate(benchmark::State& state, int rows, int cols)
{
    qv::NullBoardObserver observer;
    auto board = std::make_unique<qv::Board>(observer);
    // The seed moves on with every iteration, so the time is an average over different puzzles;
    // two iterations use seeds 1 and 2. The board is reused for all of them.
    std::uint32_t seed = 1;
    for (auto _ : state)
        qv::GeneratePuzzle({.Rows = rows, .Cols = cols, .Seed = seed++, .MaxRoomSize = 14}, *board);
}
BENCHMARK_CAPTURE(Generate, 10x10, 10, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, 17x17, 17, 17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, 50x64, 50, 64)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(Generate, 127x127, 127, 127)->Unit(benchmark::kMillisecond)->Iterations(2);


// What the window does after a change while composing: a snapshot of the
// drawn rooms and givens (on the window's thread), then a verdict (off it).
// The change is a given taken away from the middle of the board.
void VerdictAfterChange(benchmark::State& state, qv::GeneratorOptions options)
{
    const auto generated = Puzzle(options);
    qv::Board& board = *generated->board;
    board.AppMode = qv::Mode::Edit;
    // Looks only along the middle row, row 25 of 50, and takes away the first given there. If that
    // row has none, the board is timed unchanged.
    for (int r = board.RowCount / 2, c = 1; c <= board.ColCount; ++c)
        if (board.Cell(r, c).Number > 0) {
            board.PlaceNumber(r, c, 0);
            break;
        }
    for (auto _ : state) {
        // The snapshot is taken inside the loop, so the time covers both steps; DrawnSnapshot
        // below times the first by itself.
        const qv::SolveResult result = qv::Solve(qv::DrawnPuzzleOf(board));
        benchmark::DoNotOptimize(result.Count);
    }
}
BENCHMARK_CAPTURE(VerdictAfterChange, 50x64_thinned, Thinned(50, 64))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerdictAfterChange, 127x127_generated, Large)->Unit(benchmark::kMillisecond);

void DrawnSnapshot(benchmark::State& state)
{
    const auto generated = Puzzle(Large);
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::DrawnPuzzleOf(*generated->board));
}
BENCHMARK(DrawnSnapshot)->Unit(benchmark::kMicrosecond);

// Thinned to the minimum, a puzzle goes through every level of the grade.
void GradePuzzle(benchmark::State& state, qv::GeneratorOptions options)
{
    const auto generated = Puzzle(options);
    const qv::Puzzle puzzle = qv::PuzzleOf(*generated->board);
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::GradeOf(puzzle));
}
BENCHMARK_CAPTURE(GradePuzzle, 17x17, Small17)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GradePuzzle, 17x17_thinned, Thinned(17, 17))->Unit(benchmark::kMillisecond);

// Other layouts of the same size, so that a change to the search is not
// fitted to one puzzle's luck.
BENCHMARK_CAPTURE(Solve, 31x45_thinned_s2, Thinned(31, 45, 2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 31x45_thinned_s2, Thinned(31, 45, 2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, 31x45_thinned_s3, Thinned(31, 45, 3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 31x45_thinned_s3, Thinned(31, 45, 3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, 50x64_thinned_s2, Thinned(50, 64, 2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainSat, 50x64_thinned_s2, Thinned(50, 64, 2))->Unit(benchmark::kMillisecond);

// Layouts as the generator's first step numbers them, four seeds drawn in
// every run, with all or most of their numbers taken away: the first
// solution of a mostly open board found, then a second. Each iteration
// gives the four verdicts.
std::vector<qv::Puzzle> OpenLayouts(int rows, int cols, int percentKept)
{
    // MakeFullSolution may return nothing for a seed; that seed is passed over and the next one
    // tried, until there are four layouts. The same seeds succeed in every run, so the boards stay
    // the same.
    std::vector<qv::Puzzle> layouts;
    for (std::uint32_t seed = 1; layouts.size() < 4; ++seed) {
        qv::Random random(seed);
        std::optional<qv::Puzzle> layout = qv::MakeFullSolution(rows, cols, 14, random);
        if (!layout)
            continue;
        // The draw is from 0 to 99, so 20 keeps about a fifth of the numbers and 0 keeps none.
        // What is kept comes from a full solution, so the layout still has at least one.
        for (std::uint8_t& given : layout->Givens)
            given = random.Below(100) < percentKept ? given : 0;
        layouts.push_back(std::move(*layout));
    }
    return layouts;
}

void OpenLayoutVerdicts(benchmark::State& state, int rows, int cols, int percentKept)
{
    const std::vector<qv::Puzzle> layouts = OpenLayouts(rows, cols, percentKept);
    for (auto _ : state)
        for (const qv::Puzzle& layout : layouts)
            if (qv::Solve(layout).Outcome != qv::Verdict::Several)
                state.SkipWithError("a layout with most of its numbers taken away should have several solutions");
}

// Does the same work as OpenLayoutVerdicts on the same four boards, with the SAT search alone, so
// the two times can be compared directly.
void OpenLayoutPlainSat(benchmark::State& state, int rows, int cols, int percentKept)
{
    const std::vector<qv::Puzzle> layouts = OpenLayouts(rows, cols, percentKept);
    for (auto _ : state)
        for (const qv::Puzzle& layout : layouts)
            benchmark::DoNotOptimize(PlainSatVerdict(layout));
}

BENCHMARK_CAPTURE(OpenLayoutVerdicts, 31x45_none, 31, 45, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLayoutPlainSat, 31x45_none, 31, 45, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(OpenLayoutVerdicts, 31x45_fifth_kept, 31, 45, 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLayoutPlainSat, 31x45_fifth_kept, 31, 45, 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(OpenLayoutVerdicts, 50x64_none, 50, 64, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLayoutPlainSat, 50x64_none, 50, 64, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(OpenLayoutVerdicts, 50x64_fifth_kept, 50, 64, 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLayoutPlainSat, 50x64_fifth_kept, 50, 64, 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(OpenLayoutVerdicts, 127x127_none, 127, 127, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLayoutVerdicts, 127x127_fifth_kept, 127, 127, 20)->Unit(benchmark::kMillisecond);

}  // namespace
