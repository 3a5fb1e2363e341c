/*
 * Runs CheckNumbers on small boards and compares its verdict and the cells it marks. Each board is
 * first filled through the model, then its numbers are read into a flat list and passed along with
 * the puzzle. With one solution the entries that differ from it are marked, with several none are,
 * and without any only cells in plain conflict are.
 */
#include "../model/board_fixture.h"
#include "solver/check.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace qv::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

TEST(CheckTest, WhatACheckMarks)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        std::vector<std::array<int, 3>> moves;        // the player's, under the rules
        std::vector<std::array<int, 3>> laterGivens;   // put in edit mode after the moves
        Verdict outcome;
        Cells marked;
    };
    // {"aa", "bb"} with a 1 given at (1, 1) has one solution: 1 2 / 2 1.
    const std::vector<Case> cases{
        {"one solution: a wrong entry", {"aa", "bb"}, {"1.", ".."}, {{2, 2, 2}}, {}, Verdict::Unique, {{2, 2}}},
        {"one solution: right entries", {"aa", "bb"}, {"1.", ".."}, {{1, 2, 2}, {2, 1, 2}, {2, 2, 1}}, {},
         Verdict::Unique, {}},
        {"several: entries under the rules", {"aa", "bb"}, {"..", ".."}, {{1, 1, 1}, {2, 2, 1}}, {}, Verdict::Several,
         {}},
        {"none: entries under the rules", {"aabb"}, {"...."}, {{1, 1, 1}}, {}, Verdict::NoSolution, {}},
        {"none: a number given twice in a room", {"aaa"}, {"1.1"}, {}, {}, Verdict::NoSolution, {{1, 1}, {1, 3}}},
        {"none: a given larger than its room", {"aab"}, {"3.."}, {}, {}, Verdict::NoSolution, {{1, 1}}},
        {"none: equal givens too close", {"aab", "ccb"}, {"1..", "1.."}, {}, {}, Verdict::NoSolution,
         {{1, 1}, {2, 1}}},
        {"none: a given put beside an entry of the same number", {"aabb"}, {"...."}, {{1, 1, 1}}, {{1, 2, 1}},
         Verdict::NoSolution, {{1, 1}, {1, 2}}},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        // The moves must come before the later givens: the last case enters a 1 at (1, 1) and only
        // then puts a given 1 beside it.
        board->AppMode = Mode::Play;
        for (const auto& [row, col, k] : c.moves)
            board->PlaceNumber(row, col, k);
        board->AppMode = Mode::Edit;
        for (const auto& [row, col, k] : c.laterGivens)
            board->PlaceNumber(row, col, k);
        std::vector<std::uint8_t> numbers;
        // Board cells count from 1 and the list from 0, row by row: on a board of two columns (2,
        // 2) lands at index 3. Givens and entries go in alike.
        for (int r = 1; r <= board->RowCount; ++r)
            for (int col = 1; col <= board->ColCount; ++col) {
                numbers.push_back(board->Cell(r, col).Number);
            }
        const CheckResult result = CheckNumbers(PuzzleOf(*board), numbers);
        EXPECT_EQ(result.Outcome, c.outcome) << c.what;
        Cells marked;
        for (const CellPos& pos : result.Marked)
            marked.emplace_back(pos.Row, pos.Col);
        // The lists are compared in order, so a conflict's cells must come in reading order, as
        // (1, 1) before (1, 3).
        EXPECT_EQ(marked, c.marked) << c.what;
    }
}

TEST(CheckTest, ASpentBudgetMarksNothing)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"aa", "bb"});
    const std::atomic<bool> cancel{true};
    // The two 1s share a room, so there is a plain conflict to find, but the cancel flag is set
    // before the call and the result has to stay empty.
    const CheckResult result = CheckNumbers(PuzzleOf(*board), {1, 1, 0, 0}, {&cancel});
    EXPECT_EQ(result.Outcome, Verdict::Unknown);
    EXPECT_TRUE(result.Marked.empty());
}

}  // namespace
}  // namespace qv::test
