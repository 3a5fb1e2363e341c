#include "../model/board_fixture.h"
#include "solver/full_solution.h"
#include "solver/neighbour_solution.h"
#include "solver/random.h"
#include "solver/verdict_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::test {
namespace {

enum class Stroke { ClearAll, Restore, Wrong, Clear, RestoreAll, Redraw };

// The strokes of a composer on a numbered 4 x 5 board, each verdict of the
// kept session against a fresh solve of the same board.
TEST(VerdictSessionTest, SameVerdictsAsAFreshSolveStrokeByStroke)
{
    struct Case {
        const char* name;
        Stroke stroke;
        int cell = 0;
    };
    const std::vector<Case> cases{
        {"every given taken away", Stroke::ClearAll},
        {"one given back", Stroke::Restore, 0},
        {"another given back", Stroke::Restore, 13},
        {"a given that breaks the solution", Stroke::Wrong, 7},
        {"the wrong given taken away again", Stroke::Clear, 7},
        {"every given back", Stroke::RestoreAll},
        {"one given away from the full board", Stroke::Clear, 9},
        {"a wrong given on the full board", Stroke::Wrong, 3},
        {"rooms drawn anew, no givens", Stroke::Redraw},
        {"a given on the new rooms", Stroke::Restore, 19},
    };
    Random random(5);
    std::optional<Puzzle> numbered = MakeFullSolution(4, 5, 6, random);
    ASSERT_TRUE(numbered);
    Puzzle puzzle = *numbered;
    VerdictSession session;
    for (const Case& c : cases) {
        const auto size = [&](int cell) { return int(puzzle.Rooms[std::size_t(puzzle.Room[std::size_t(cell)])].size()); };
        switch (c.stroke) {
        case Stroke::ClearAll: std::ranges::fill(puzzle.Givens, 0); break;
        case Stroke::Restore: puzzle.Givens[c.cell] = numbered->Givens[c.cell]; break;
        case Stroke::Wrong: puzzle.Givens[c.cell] = std::uint8_t(numbered->Givens[c.cell] % size(c.cell) + 1); break;
        case Stroke::Clear: puzzle.Givens[c.cell] = 0; break;
        case Stroke::RestoreAll: puzzle.Givens = numbered->Givens; break;
        case Stroke::Redraw:
            numbered = MakeFullSolution(4, 5, 6, random);
            ASSERT_TRUE(numbered);
            puzzle = *numbered;
            std::ranges::fill(puzzle.Givens, 0);
            break;
        }
        const SolveResult fresh = Solve(puzzle);
        const SolveResult kept = session.Solve(puzzle);
        EXPECT_EQ(kept.Outcome, fresh.Outcome) << c.name;
        EXPECT_EQ(kept.Count, fresh.Count) << c.name;
        for (const SolutionGrid& grid : kept.Solutions)
            EXPECT_TRUE(Solves(puzzle, CandidatesOf(grid.Numbers))) << c.name;
        // As the window does between strokes: the next proofs go through
        // the kept SAT solver.
        session.Prepare(puzzle, {});
    }
}

// Random strokes on small boards: a given put, changed or taken away. On
// the larger boards a stroke that breaks the last solutions has them
// repaired around it; half the sessions are prepared between strokes, so
// that their proofs go through the kept SAT solver.
TEST(VerdictSessionTest, RandomStrokesAgreeWithFreshSolves)
{
    Random random(9);
    for (int n = 0; n < 40; ++n) {
        std::optional<Puzzle> numbered = n % 2 == 0 ? MakeFullSolution(3, 4, 6, random) : MakeFullSolution(9, 10, 5, random);
        ASSERT_TRUE(numbered);
        Puzzle puzzle = *numbered;
        std::ranges::fill(puzzle.Givens, 0);
        VerdictSession session;
        for (int stroke = 0; stroke < 15; ++stroke) {
            const int cell = random.Below(puzzle.CellCount());
            const int size = int(puzzle.Rooms[std::size_t(puzzle.Room[std::size_t(cell)])].size());
            const int pick = random.Below(4);
            puzzle.Givens[cell] = pick == 0 ? 0 : pick == 1 ? std::uint8_t(1 + random.Below(size)) : numbered->Givens[cell];
            const SolveResult fresh = Solve(puzzle);
            const SolveResult kept = session.Solve(puzzle);
            EXPECT_EQ(kept.Outcome, fresh.Outcome) << "board " << n << " stroke " << stroke;
            EXPECT_EQ(kept.Count, fresh.Count) << "board " << n << " stroke " << stroke;
            if (n % 4 < 2)
                session.Prepare(puzzle, {});
        }
    }
}

}  // namespace
}  // namespace qv::test
