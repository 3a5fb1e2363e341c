#include "board_fixture.h"
#include "model/refusal.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(RefusalTest, NamesTheReasonAndTheCellsThatForbidTheMove)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        int row, col, k;
        RefusalReason reason;
        std::vector<std::pair<int, int>> cells;
    };
    const std::vector<Case> cases{
        {"allowed", {"aab"}, {"..."}, 1, 1, 2, RefusalReason::None, {}},
        {"given cell", {"aaa"}, {"1.3"}, 1, 1, 2, RefusalReason::GivenCell, {{1, 1}}},
        {"number the room holds", {"aa", "ab"}, {"..", "3."}, 1, 2, 3, RefusalReason::RoomHolds, {{2, 1}}},
        {"number above the room", {"aaa"}, {"1.3"}, 1, 2, 4, RefusalReason::RoomTooSmall, {}},
        {"emptying an empty cell", {"aaa"}, {"..."}, 1, 2, 0, RefusalReason::AlreadyEmpty, {}},
        {"2 too close on the left", {"aabbb"}, {"2...."}, 1, 3, 2, RefusalReason::TooClose, {{1, 1}}},
        {"3 two rows below a 3", {"aaaa", "bbbb", "cccc", "dddd"}, {"....", "3...", "....", "...."}, 4, 1, 3,
         RefusalReason::TooClose, {{2, 1}}},
        {"nearest equal number only", {"abcee", "ffffe"}, {".33..", "....."}, 1, 5, 3, RefusalReason::TooClose, {{1, 3}}},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        const Refusal refusal = WhyRefused(*board, c.row, c.col, c.k);
        EXPECT_EQ(refusal.Reason, c.reason) << c.what;
        std::vector<std::pair<int, int>> cells;
        for (std::size_t n = 0; n < refusal.CellCount; ++n)
            cells.emplace_back(refusal.Cells[n].Row, refusal.Cells[n].Col);
        EXPECT_EQ(cells, c.cells) << c.what;
    }
}

TEST(RefusalTest, EveryDirectionNamesItsNearestBlocker)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"abcde", "fghij", "kllmn", "opqrs", "tuvwx"},
                           {".....", "..2..", "2...2", ".....", "..2.."});
    const Refusal refusal = WhyRefused(*board, 3, 3, 2);
    EXPECT_EQ(refusal.Reason, RefusalReason::TooClose);
    ASSERT_EQ(refusal.CellCount, 4);
    const std::vector<std::pair<int, int>> expected{{2, 3}, {5, 3}, {3, 1}, {3, 5}};
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_EQ(std::make_pair(int(refusal.Cells[n].Row), int(refusal.Cells[n].Col)), expected[n]);
}

TEST(RefusalTest, TakingBackOnesOwnNumberIsNoRefusalAndAFullLogIs)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"aa"});
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 1, 2);
    EXPECT_EQ(WhyRefused(*board, 1, 1, 2).Reason, RefusalReason::None);
    board->MoveCount = MoveLogCapacity;
    EXPECT_EQ(WhyRefused(*board, 1, 2, 1).Reason, RefusalReason::LogFull);
}

}  // namespace
}  // namespace qv::test
