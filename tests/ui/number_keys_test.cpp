/*
 * Checks how NumberKeys turns single digits into entries for a cell, with no window and no timer.
 * Digit and Erase return the entries to carry out, in order, and an empty list means that nothing
 * is to be entered yet. The state between calls is a waiting 1, which the next digit, Erase or
 * Flush settles.
 */
#include "ui/number_keys.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Entries = std::vector<KeyEntry>;
constexpr EntryKind Number = EntryKind::Number;
constexpr EntryKind Mark = EntryKind::Mark;

TEST(NumberKeysTest, DigitsEnterAtOnceInRoomsOfUpToNineCells)
{
    NumberKeys keys;
    // The arguments are kind, row, column, the room's cell count and the digit; an entry holds
    // kind, row, column and number, where 0 empties the cell.
    EXPECT_EQ(keys.Digit(Number, 1, 1, 9, 1), (Entries{{Number, 1, 1, 1}}));
    EXPECT_EQ(keys.Digit(Number, 1, 1, 9, 0), (Entries{{Number, 1, 1, 0}}));
    EXPECT_EQ(keys.Digit(Mark, 2, 3, 9, 7), (Entries{{Mark, 2, 3, 7}}));
    EXPECT_EQ(keys.Digit(Mark, 2, 3, 9, 0), Entries{}) << "no mark 0";
    EXPECT_FALSE(keys.Waiting());
}

TEST(NumberKeysTest, InALargeRoomAOneWaitsForASecondDigit)
{
    struct Case {
        const char* what;
        EntryKind kind;
        int row, col, digit;
        Entries expected;
    };
    // The room has 12 cells: 13 is still joined, so the room's size does not cap a joined number
    // here, while 1 then 5 splits into two entries.
    const std::vector<Case> cases{
        {"1 then 3 is 13", Number, 1, 1, 3, {{Number, 1, 1, 13}}},
        {"1 then 0 is 10", Number, 1, 1, 0, {{Number, 1, 1, 10}}},
        {"1 then 5 is 1 and 5", Number, 1, 1, 5, {{Number, 1, 1, 1}, {Number, 1, 1, 5}}},
        {"another cell gets its own digit", Number, 1, 2, 3, {{Number, 1, 1, 1}, {Number, 1, 2, 3}}},
        {"a mark does not continue a number", Mark, 1, 1, 3, {{Number, 1, 1, 1}, {Mark, 1, 1, 3}}},
    };
    for (const Case& c : cases) {
        NumberKeys keys;
        EXPECT_EQ(keys.Digit(Number, 1, 1, 12, 1), Entries{}) << c.what;
        EXPECT_TRUE(keys.Waiting()) << c.what;
        EXPECT_EQ(keys.Digit(c.kind, c.row, c.col, 12, c.digit), c.expected) << c.what;
        EXPECT_FALSE(keys.Waiting()) << c.what;
    }
}

TEST(NumberKeysTest, AWaitingOneEndsAlone)
{
    NumberKeys keys;
    keys.Digit(Mark, 4, 4, 14, 1);
    EXPECT_EQ(keys.Flush(), (KeyEntry{Mark, 4, 4, 1}));
    EXPECT_EQ(keys.Flush(), std::nullopt);
    keys.Digit(Mark, 4, 4, 14, 1);
    // A second 1 completes the waiting one to 11 instead of starting a wait of its own.
    EXPECT_EQ(keys.Digit(Mark, 4, 4, 14, 1), (Entries{{Mark, 4, 4, 11}}));
}

TEST(NumberKeysTest, EraseEmptiesTheCellAndEndsTheWait)
{
    struct Case {
        const char* what;
        int row, col;
        Entries expected;
    };
    const std::vector<Case> cases{
        {"on the waiting 1's cell, the 1 goes with it", 1, 1, {{Number, 1, 1, 0}}},
        {"on another cell, the 1 goes in first", 2, 2, {{Number, 1, 1, 1}, {Number, 2, 2, 0}}},
    };
    for (const Case& c : cases) {
        NumberKeys keys;
        // The result is dropped on purpose: this call only leaves a 1 waiting in cell (1, 1).
        keys.Digit(Number, 1, 1, 12, 1);
        EXPECT_EQ(keys.Erase(c.row, c.col), c.expected) << c.what;
        EXPECT_FALSE(keys.Waiting()) << c.what;
    }
    NumberKeys keys;
    EXPECT_EQ(keys.Erase(3, 3), (Entries{{Number, 3, 3, 0}})) << "nothing waiting";
}

}  // namespace
}  // namespace qv::test
