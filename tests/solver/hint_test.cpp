/*
 * Checks single hints on small boards, then whole puzzles solved by hints alone. NextHint gets the
 * puzzle, the numbers now on the board and, where the order matters, the cells in the order they
 * were entered. Its kind tells whether the hint is a deduction, a wrong number, a broken rule or a
 * dead end, and a deduction carries the steps that lead to its number. FollowHints enters hint
 * after hint and stops at the first that is no help or wrong.
 */
#include "../model/board_fixture.h"
#include "follow_hints.h"
#include "model/board_observer.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/hint.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>

namespace qv::test {
namespace {

// Reads the board row by row, so a cell's index is (row - 1) * ColCount + col - 1, the same index
// the entered moves use below.
std::vector<std::uint8_t> Numbers(const Board& board)
{
    std::vector<std::uint8_t> numbers;
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            numbers.push_back(board.Cell(r, c).Number);
    return numbers;
}

// The example with a given 3 in (1, 3), which leaves it one solution:
//   1 2 3 1
//   3 1 4 2
//   1 3 2 1
std::unique_ptr<Board> UniqueExample(BoardObserver& observer)
{
    return MakeBoard(observer, {"aabb", "accb", "dcce"}, {".23.", "..4.", "1..."});
}

TEST(HintTest, WhatAHintSays)
{
    // A row and col of 0 stand for a hint without a cell. The number is compared only for
    // deductions and wrong numbers, and last only for deductions; the other cases fill it with
    // Reach.
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        std::vector<std::array<int, 3>> moves;
        HintKind kind;
        int row, col, number;
        Technique last;   // of a deduction
    };
    // In the second case the 1 below (1, 1) is one cell away and the 2 two cells away, so both
    // reach it and 3 is left. In the fifth a 3 three cells away reaches it as well, and nothing is
    // left. In the last, the 3 at (1, 1) and the given 2 leave only 1 for (2, 1), which the 1
    // below it forbids.
    const std::vector<Case> cases{
        {"the example: the 1 of the first room has one place", {"aabb", "accb", "dcce"}, {".2..", "..4.", "1..."},
         {}, HintKind::Deduction, 1, 1, 1, Technique::OnlyPlace},
        {"a cell kept from 1 and 2 by the givens below it, while each number has two places", {"aaa", "bbb", "bbb"},
         {"...", "1..", "2.."}, {}, HintKind::Deduction, 1, 1, 3, Technique::OnlyNumber},
        {"only search tells the two solutions apart", {"aa", "bb"}, {"..", ".."}, {}, HintKind::NoDeduction, 0, 0, 0,
         Technique::Reach},
        {"the 2s of the left rooms reach both cells of the right room", {"aab", "ccb"}, {"...", "..."}, {},
         HintKind::NoSolution, 0, 0, 0, Technique::Reach},
        {"a cell kept from every number of its room", {"aaa", "bbb", "bbb", "bbb"}, {"...", "1..", "2..", "3.."}, {},
         HintKind::NoSolution, 0, 0, 0, Technique::Reach},
        {"a 3 entered where the solution has 1", {"aabb", "accb", "dcce"}, {".23.", "..4.", "1..."}, {{2, 2, 3}},
         HintKind::WrongNumber, 2, 2, 3, Technique::Reach},
        {"of two wrong numbers the one entered first", {"aabb", "accb", "dcce"}, {".23.", "..4.", "1..."},
         {{3, 3, 1}, {2, 2, 3}}, HintKind::WrongNumber, 3, 3, 1, Technique::Reach},
        {"a right number entered, and the next deduction", {"aabb", "accb", "dcce"}, {".23.", "..4.", "1..."},
         {{1, 1, 1}}, HintKind::Deduction, 2, 1, 3, Technique::OnlyPlace},
        {"with two solutions, a 3 in (1, 1) that leaves (2, 1) no number", {"aabb", "accb", "dcce"},
         {".2..", "..4.", "1..."}, {{1, 1, 3}}, HintKind::BrokenRules, 2, 1, 0, Technique::Reach},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        board->AppMode = Mode::Play;
        // Keeps the order of the moves: with (3, 3) entered before (2, 2) it holds 10, 5, and the
        // hint must name (3, 3), although (2, 2) comes first in reading order.
        std::vector<int> entered;
        for (const auto& [row, col, k] : c.moves) {
            board->PlaceNumber(row, col, k);
            entered.push_back((row - 1) * board->ColCount + col - 1);
        }
        const Hint hint = NextHint(PuzzleOf(*board), Numbers(*board), {}, entered);
        EXPECT_EQ(std::tie(hint.Kind, hint.Row, hint.Col), std::tie(c.kind, c.row, c.col)) << c.what;
        if (c.kind == HintKind::Deduction || c.kind == HintKind::WrongNumber) {
            EXPECT_EQ(hint.Number, c.number) << c.what;
        }
        if (c.kind == HintKind::Deduction) {
            // Without a step, back() on the next line would have nothing to read.
            ASSERT_FALSE(hint.Steps.empty()) << c.what;
            EXPECT_EQ(hint.Steps.back().Kind, c.last) << c.what;
        }
    }
}

// The deciding step names the cells that keep the number from the rest of
// its room, and a trial shows the step it rests on.
TEST(HintTest, ADeductionOutlinesWhatItRestsOn)
{
    NullBoardObserver observer;
    auto board = UniqueExample(observer);
    const Hint first = NextHint(PuzzleOf(*board), Numbers(*board));
    ASSERT_EQ(first.Kind, HintKind::Deduction);
    // (1, 1) = 1: the 1 in (3, 1) reaches (2, 1), the rest of the room's cells.
    ASSERT_EQ(first.Uses.size(), 1u);
    EXPECT_EQ(std::tie(first.Uses[0].Row, first.Uses[0].Col), std::tuple(std::uint8_t(3), std::uint8_t(1)));

    auto trial = MakeBoard(observer, {"aab", "cbb", "ccc"}, {"...", "4..", "3.."});
    const Hint hint = NextHint(PuzzleOf(*trial), Numbers(*trial));
    ASSERT_EQ(hint.Kind, HintKind::Deduction);
    // The last step decides the cell and the one before it is the trial it rests on. With fewer
    // than two steps the unsigned index below would wrap around.
    ASSERT_GE(hint.Steps.size(), 2u);
    EXPECT_EQ(hint.Steps[hint.Steps.size() - 2].Kind, Technique::Trial);
    EXPECT_NE(hint.Steps[hint.Steps.size() - 2].Why.Kind, ConflictKind::None);
}

TEST(HintTest, ASpentBudgetSaysNothing)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"ab"});
    const std::atomic<bool> cancel{true};
    // Both rooms have one cell, so the board would need two 1s side by side. The cancel is set
    // before the call, and the hint must be None rather than NoSolution.
    EXPECT_EQ(NextHint(PuzzleOf(*board), Numbers(*board), {&cancel}).Kind, HintKind::None);
}

// Entering what each hint says solves every puzzle with one solution; only
// an expert puzzle ever needs a number from the solution, and no step takes
// away a number of the solution.
TEST(HintTest, SuccessiveHintsSolveEveryLevel)
{
    NullBoardObserver observer;
    for (const int side : {10, 17}) {
        for (const Grade level : {Grade::Easy, Grade::Medium, Grade::Hard, Grade::Expert}) {
            auto board = std::make_unique<Board>(observer);
            GeneratePuzzleAt({.Rows = side, .Cols = side, .Seed = 2, .MaxRoomSize = 9}, level, *board);
            const Puzzle puzzle = PuzzleOf(*board);
            const std::vector<std::uint8_t> solution = Solve(puzzle).Solutions.front().Numbers;
            const std::string what = std::to_string(side) + " " + std::string(GradeNames[std::size_t(level)]);
            const HintsFollowed followed = FollowHints(puzzle, solution);
            ASSERT_EQ(followed.Fault, "") << what;
            // This holds both ways: the three lower levels must get by on deductions alone, and
            // each expert puzzle here must need at least one number from the solution.
            EXPECT_EQ(followed.FromSolution > 0, level == Grade::Expert) << what;
        }
    }
}

}  // namespace
}  // namespace qv::test
