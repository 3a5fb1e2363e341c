#include "../model/board_fixture.h"
#include "solver/hint.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

std::vector<std::uint8_t> Numbers(const Board& board)
{
    std::vector<std::uint8_t> numbers;
    for (int r = 1; r <= board.RowCount; ++r)
        for (int c = 1; c <= board.ColCount; ++c)
            numbers.push_back(board.Cell(r, c).Number);
    return numbers;
}

TEST(HintTest, TheFirstDecidedCellAndWhy)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        std::vector<std::array<int, 3>> moves;
        Hint expected;
    };
    const std::vector<Case> cases{
        {"the example: the 1 of the first room has one place", {"aabb", "accb", "dcce"}, {".2..", "..4.", "1..."}, {},
         {HintReason::OnlyPlaceInRoom, 1, 1, 1}},
        {"the last place of a number after moves", {"aab", "ccb"}, {"...", "..."}, {{1, 1, 1}, {2, 1, 2}},
         {HintReason::OnlyPlaceInRoom, 1, 2, 2}},
        {"a given 2 reaches both cells of a room of two", {"aab"}, {"..2"}, {}, {HintReason::NoPlaceInRoom, 1, 1, 2}},
        {"a number with no place left", {"ab"}, {".."}, {{1, 1, 1}}, {HintReason::NoPlaceInRoom, 1, 2, 1}},
        {"the 2s of the left rooms reach both cells of the right room", {"aab", "ccb"}, {"...", "..."}, {},
         {HintReason::NoPlaceInRoom, 1, 3, 2}},
        {"a cell kept from 1 and 2 by the givens below it, while each number has two places", {"aaa", "bbb", "bbb"},
         {"...", "1..", "2.."}, {}, {HintReason::OnlyNumberForCell, 1, 1, 3}},
        {"a cell kept from every number of its room", {"aaa", "bbb", "bbb", "bbb"}, {"...", "1..", "2..", "3.."}, {},
         {HintReason::NoNumberForCell, 1, 1, 0}},
        {"nothing decided", {"aa", "bb"}, {"..", ".."}, {}, {HintReason::None, 0, 0, 0}},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        board->AppMode = Mode::Play;
        for (const auto& [row, col, k] : c.moves)
            board->PlaceNumber(row, col, k);
        const Hint hint = NextDeduction(PuzzleOf(*board), Numbers(*board));
        EXPECT_EQ(std::tie(hint.Reason, hint.Row, hint.Col, hint.Number),
                  std::tie(c.expected.Reason, c.expected.Row, c.expected.Col, c.expected.Number))
            << c.what;
    }
}

TEST(HintTest, ASpentBudgetDecidesNothing)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"ab"});
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(NextDeduction(PuzzleOf(*board), Numbers(*board), {&cancel}).Reason, HintReason::None);
}

}  // namespace
}  // namespace qv::test
