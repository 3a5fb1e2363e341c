/*
 * Checks the answer WhyRefused gives for a move: a set of reason bits, and the cells that stand in
 * the way. The bits are compared as a whole, so a reason too many fails as surely as one missing.
 * The cells are compared in order: the one in the room first, then up, down, left and right. A
 * cell that forbids the move on two counts is named once.
 */
#include "board_fixture.h"
#include "model/refusal.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Gives a reason as a plain int, so that the cases can join several with |.
int Bit(RefusalReason reason)
{
    return int(reason);
}

TEST(RefusalTest, NamesEveryReasonAndTheCellsThatForbidTheMove)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        int row, col, k;
        int reasons;
        std::vector<std::pair<int, int>> cells;
    };
    // Boards are shaped to keep reasons apart. For the number the room holds, the 3 at (2, 1) is
    // diagonal to (1, 2), so no distance reason joins in. For the nearest equal number, the 3s at
    // (1, 2) and (1, 3) are both too close to (1, 5), with two cells and one between, but just (1,
    // 3) is named.
    const std::vector<Case> cases{
        {"allowed", {"aab"}, {"..."}, 1, 1, 2, 0, {}},
        {"given cell", {"aaa"}, {"1.3"}, 1, 1, 2, Bit(RefusalReason::GivenCell), {{1, 1}}},
        {"number the room holds", {"aa", "ab"}, {"..", "3."}, 1, 2, 3, Bit(RefusalReason::RoomHolds), {{2, 1}}},
        {"number above the room", {"aaa"}, {"1.3"}, 1, 2, 4, Bit(RefusalReason::RoomTooSmall), {}},
        {"emptying an empty cell", {"aaa"}, {"..."}, 1, 2, 0, Bit(RefusalReason::AlreadyEmpty), {}},
        {"2 too close on the left", {"aabbb"}, {"2...."}, 1, 3, 2, Bit(RefusalReason::TooCloseInRow), {{1, 1}}},
        {"3 two rows below a 3", {"aaaa", "bbbb", "cccc", "dddd"}, {"....", "3...", "....", "...."}, 4, 1, 3,
         Bit(RefusalReason::TooCloseInColumn), {{2, 1}}},
        {"nearest equal number only", {"abcee", "ffffe"}, {".33..", "....."}, 1, 5, 3,
         Bit(RefusalReason::TooCloseInRow), {{1, 3}}},
        {"in the room and too close in the row", {"aab", "ccb"}, {"1..", "..."}, 1, 2, 1,
         Bit(RefusalReason::RoomHolds) | Bit(RefusalReason::TooCloseInRow), {{1, 1}}},
        {"in the room, in the column and in the row", {"aaab", "caab", "cddb", "cddb"}, {"..2.", "2...", ".2..", "...."},
         2, 2, 2,
         Bit(RefusalReason::RoomHolds) | Bit(RefusalReason::TooCloseInColumn) | Bit(RefusalReason::TooCloseInRow),
         {{1, 3}, {3, 2}, {2, 1}}},
        {"larger than the room and too close", {"aabbb"}, {"..3.."}, 1, 1, 3,
         Bit(RefusalReason::RoomTooSmall) | Bit(RefusalReason::TooCloseInRow), {{1, 3}}},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        const Refusal refusal = WhyRefused(*board, c.row, c.col, c.k);
        EXPECT_EQ(int(refusal.Reasons), c.reasons) << c.what;
        std::vector<std::pair<int, int>> cells;
        // CellCount tells how many entries of Cells belong to this answer; the loop must not go
        // beyond it.
        for (std::size_t n = 0; n < refusal.CellCount; ++n)
            cells.emplace_back(refusal.Cells[n].Row, refusal.Cells[n].Col);
        EXPECT_EQ(cells, c.cells) << c.what;
    }
}

TEST(RefusalTest, EveryDirectionNamesItsNearestBlocker)
{
    NullBoardObserver observer;
    // Room l has two cells, so a 2 fits at (3, 3) and distance is the one objection. The 2 above
    // touches the cell; the other three have one cell between, where a 2 needs two.
    auto board = MakeBoard(observer, {"abcde", "fghij", "kllmn", "opqrs", "tuvwx"},
                           {".....", "..2..", "2...2", ".....", "..2.."});
    const Refusal refusal = WhyRefused(*board, 3, 3, 2);
    EXPECT_EQ(int(refusal.Reasons), Bit(RefusalReason::TooCloseInColumn) | Bit(RefusalReason::TooCloseInRow));
    // Fatal, because the loop below reads four cells.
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
    EXPECT_FALSE(WhyRefused(*board, 1, 1, 2).Refused());
    // Sets the count without filling the log, which will do because no Undo follows. The 1 would
    // otherwise be allowed, so LogFull stands alone.
    board->MoveCount = MoveLogCapacity;
    EXPECT_EQ(int(WhyRefused(*board, 1, 2, 1).Reasons), Bit(RefusalReason::LogFull));
}

}  // namespace
}  // namespace qv::test
