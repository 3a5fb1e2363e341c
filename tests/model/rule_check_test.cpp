/*
 * Checks ForEachBrokenRule, which reports the breaks of a move one by one and lets the callback's
 * answer steer the search. SameWay looks on in the same place, NextWay goes to the next direction
 * and Stop ends it. The order is room size, the room's cells, then the lines. Walking a room is
 * work worth saving, so the tests count those walks through a wrapper around BoardNumbers.
 * BreaksRules asks just for yes or no and should give up at the first break.
 */
#include "board_fixture.h"
#include "model/rule_check.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace qv::test {
namespace {

using Report = std::tuple<BrokenRule, int, int>;

// The board's numbers, counting the walks through a room.
struct CountedNumbers {
    BoardNumbers Numbers;
    // Mutable because the walk is a const method and the tests hold the wrapper as const.
    mutable int RoomWalks = 0;

    GridExtent Extent() const { return Numbers.Extent(); }
    int At(int row, int col) const { return Numbers.At(row, col); }
    int RoomSize(int row, int col) const { return Numbers.RoomSize(row, col); }
    // Adds one for each walk, however many cells the room has, then passes the call on unchanged.
    // The wrapper offers the same methods as BoardNumbers, which lets the check run on it.
    template <typename F>
    void ForEachOtherInRoom(int row, int col, int k, F f) const
    {
        ++RoomWalks;
        Numbers.ForEachOtherInRoom(row, col, k, f);
    }
};

// Where the check looks after each break decides what it reports and whether
// it walks the room at all.
TEST(RuleCheckTest, LooksOnAsEachBreakAsks)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        int row, col, k;
        // Given after each report of the case, not just the first.
        LookOn answer;
        std::vector<Report> reports;
        bool roomWalked;
    };
    // A number too large for its room has no other cell to blame, so the report names the target
    // cell itself.
    const Report tooSmall{BrokenRule::RoomTooSmall, 1, 1};
    const std::vector<std::string> smallRoom{"aabbb"};
    const std::vector<std::string> threeClose{"..3.."};
    const std::vector<std::string> roomAndRow{"aab", "ccb"};
    const std::vector<std::string> oneBeside{"1..", "..."};
    const std::vector<std::string> twoInARow{"abcc", "addd"};
    const std::vector<std::string> twos{".22.", "...."};
    // In "aabbb" a 3 at (1, 1) is too large for two cells and too close to the 3 at (1, 3). After
    // the first break SameWay still walks the room, while NextWay skips it and goes on to the row.
    // In the room-and-row cases the same 1 at (1, 1) is reported twice, once for each rule.
    const std::vector<Case> cases{
        {"too small, then too close: every break", smallRoom, threeClose, 1, 1, 3, LookOn::SameWay,
         {tooSmall, {BrokenRule::TooCloseInRow, 1, 3}}, true},
        {"too small, then the next way, past the room", smallRoom, threeClose, 1, 1, 3, LookOn::NextWay,
         {tooSmall, {BrokenRule::TooCloseInRow, 1, 3}}, false},
        {"too small, and no more", smallRoom, threeClose, 1, 1, 3, LookOn::Stop, {tooSmall}, false},
        {"in the room and in the row", roomAndRow, oneBeside, 1, 2, 1, LookOn::NextWay,
         {{BrokenRule::RoomHolds, 1, 1}, {BrokenRule::TooCloseInRow, 1, 1}}, true},
        {"in the room, and no more", roomAndRow, oneBeside, 1, 2, 1, LookOn::Stop,
         {{BrokenRule::RoomHolds, 1, 1}}, true},
        {"both 2s on the same way", twoInARow, twos, 1, 1, 2, LookOn::SameWay,
         {{BrokenRule::TooCloseInRow, 1, 2}, {BrokenRule::TooCloseInRow, 1, 3}}, true},
        {"the nearest 2 only", twoInARow, twos, 1, 1, 2, LookOn::NextWay, {{BrokenRule::TooCloseInRow, 1, 2}}, true},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        // A new wrapper for each case, so the count starts at 0.
        const CountedNumbers numbers{BoardNumbers(*board)};
        std::vector<Report> reports;
        ForEachBrokenRule(numbers, c.row, c.col, c.k, [&](BrokenRule rule, int row, int col) {
            reports.emplace_back(rule, row, col);
            return c.answer;
        });
        EXPECT_EQ(reports, c.reports) << c.what;
        EXPECT_EQ(numbers.RoomWalks > 0, c.roomWalked) << c.what;
    }
}

// A move refused for a number above its room's size is known at once,
// without a look through the board for the room's cells.
TEST(RuleCheckTest, BreaksRulesStopsAtTheFirstBreak)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, {"aabbb"}, {"..3.."});
    const CountedNumbers numbers{BoardNumbers(*board)};
    EXPECT_TRUE(BreaksRules(numbers, 1, 1, 3));
    EXPECT_EQ(numbers.RoomWalks, 0);
    // Comes after the count is read, since clearing a move does take a look at the room's cells.
    EXPECT_FALSE(BreaksRules(numbers, 1, 1, 2));
}

}  // namespace
}  // namespace qv::test
