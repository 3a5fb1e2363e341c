/*
 * Checks how the edges of the grid turn cells into numbered rooms, and which numbers each room
 * then has as Given and Missing. Thin edges join neighbours and thick ones part them; rooms are
 * numbered by their first cell in reading order. MakeBoard already runs the analysis, so a test
 * that changes edges or cells by hand has to call AnalyseRooms again before it looks. The
 * NumberSet test comes first because the rooms' sets are built on its limits.
 */
#include "board_fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(NumberSetTest, RangesAreCutAt15AndOfIgnoresLargeNumbers)
{
    EXPECT_TRUE(NumberSet::Range(0).Empty());
    EXPECT_EQ(NumberSet::Range(3), SetOf({1, 2, 3}));
    // Number n is bit n, so 1 to 15 give 0xFFFE. Bit 0 stays clear, as 0 means an empty cell.
    EXPECT_EQ(NumberSet::Range(15).Bits(), 0xFFFE);
    EXPECT_EQ(NumberSet::Range(3200), NumberSet::Range(15));
    // 16 would need a seventeenth bit; it is ignored and does not wrap round to another number.
    EXPECT_TRUE(NumberSet::Of(16).Empty());
    EXPECT_FALSE(NumberSet::Range(15).Contains(16));
}

TEST(RoomAnalysisTest, FreshBoardIsOneRoom)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, std::vector<std::string>(10, "aaaaaaaaaa"));
    EXPECT_EQ(board->RoomCount, 1);
    EXPECT_EQ(board->RoomTable[1].CellCount, 100);
    EXPECT_EQ(board->Cell(10, 10).Room, 1);
    // The list is filled with the cell count of the largest room, here 10 * 10. The example board
    // further down, with rooms of 3, 3, 4, 1 and 1 cells, gives 4.
    EXPECT_EQ(observer.calls, std::vector<std::string>{"FillNumberList 100"});
}

TEST(RoomAnalysisTest, AllThickGivesOneCellRoomsInReadingOrder)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, {"abc", "def"}, {"..1", "1.."});
    ASSERT_EQ(board->RoomCount, 6);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const RoomRecord& room = board->RoomOf(r, c);
            // With three cells in a row, (2, 1) is room (2 - 1) * 3 + 1 = 4.
            EXPECT_EQ(board->Cell(r, c).Room, (r - 1) * 3 + c);
            EXPECT_EQ(room.CellCount, 1);
            EXPECT_EQ(room.Missing, board->Cell(r, c).Number == 1 ? NumberSet() : SetOf({1}));
        }
    }
}

TEST(RoomAnalysisTest, CellsTouchingAtACornerAreTwoRooms)
{
    RecordingObserver observer;
    // The letter a stands for two rooms here: (1, 1) alone, and the three cells (1, 3), (2, 2) and
    // (2, 3). With the two single b cells that makes four.
    auto board = MakeBoard(observer, {"aba", "baa"});
    EXPECT_NE(board->Cell(1, 2).Room, board->Cell(2, 1).Room);
    EXPECT_EQ(board->RoomCount, 4);
}

TEST(RoomAnalysisTest, ThickEdgeThatClosesNothingSplitsNothing)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, {"aa", "aa"});
    // Grid place [1][2] is the edge between cells (1, 1) and (1, 2). The cells still meet by way
    // of row 2, so they remain one room.
    board->BoardGrid[1][2].Style = ThickLine;
    board->AnalyseRooms();
    EXPECT_EQ(board->RoomCount, 1);
    EXPECT_EQ(board->RoomTable[1].CellCount, 4);
}

TEST(RoomAnalysisTest, ThinFrameEdgeDoesNotLeadOffTheBoard)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, {"ab"});
    // These four are frame edges: above and left of cell (1, 1), below and right of (1, 2). A thin
    // edge normally leads to the next cell, so the walk needs the board's bounds as well to stop
    // here.
    board->BoardGrid[0][1].Style = ThinLine;
    board->BoardGrid[1][0].Style = ThinLine;
    board->BoardGrid[2][3].Style = ThinLine;
    board->BoardGrid[1][4].Style = ThinLine;
    board->AnalyseRooms();
    EXPECT_EQ(board->RoomCount, 2);
    EXPECT_EQ(board->RoomTable[1].CellCount, 1);
    EXPECT_EQ(board->RoomTable[2].CellCount, 1);
}

TEST(RoomAnalysisTest, ExampleBoardHasFiveRoomsWithTheirGivens)
{
    RecordingObserver observer;
    auto board = MakeExampleBoard(observer);
    ASSERT_EQ(board->RoomCount, 5);
    struct Expected {
        int row, col, room, cells;
        NumberSet given, missing;
    };
    // One sample cell for each room. Missing is 1 up to the cell count without the givens: room 3
    // has four cells and a 4, which leaves {1, 2, 3}.
    for (const Expected& e : std::vector<Expected>{
             {1, 1, 1, 3, SetOf({2}), SetOf({1, 3})},
             {1, 3, 2, 3, {}, SetOf({1, 2, 3})},
             {2, 2, 3, 4, SetOf({4}), SetOf({1, 2, 3})},
             {3, 1, 4, 1, SetOf({1}), {}},
             {3, 4, 5, 1, {}, SetOf({1})},
         }) {
        const RoomRecord& room = board->RoomOf(e.row, e.col);
        EXPECT_EQ(board->Cell(e.row, e.col).Room, e.room);
        EXPECT_EQ(room.CellCount, e.cells) << "room " << e.room;
        EXPECT_EQ(room.Given, e.given) << "room " << e.room;
        EXPECT_EQ(room.Missing, e.missing) << "room " << e.room;
    }
    EXPECT_FALSE(board->Cell(1, 2).Editable);
    EXPECT_TRUE(board->Cell(1, 1).Editable);
    EXPECT_EQ(observer.calls.back(), "FillNumberList 4");
}

TEST(RoomAnalysisTest, RoomOfFourWithAGiven3MissesTheOthers)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, {"aa", "aa"}, {"..", ".3"});
    EXPECT_EQ(board->RoomTable[1].Given, SetOf({3}));
    EXPECT_EQ(board->RoomTable[1].Missing, SetOf({1, 2, 4}));
}

TEST(RoomAnalysisTest, RoomsLargerThanTheirNumbersAreCountedInFull)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, std::vector<std::string>(50, std::string(64, 'a')));
    EXPECT_EQ(board->RoomCount, 1);
    EXPECT_EQ(board->RoomTable[1].CellCount, 3200);
    // 50 * 64 = 3200 cells, but the set ends at 15. The count and the set are cut separately, and
    // the count must stay whole.
    EXPECT_EQ(board->RoomTable[1].Missing, NumberSet::Range(15));
    EXPECT_EQ(observer.calls.back(), "FillNumberList 3200");
    EXPECT_FALSE(board->IsSolved());
}

TEST(RoomAnalysisTest, WholeLargestBoardAsOneRoom)
{
    NullBoardObserver observer;
    auto board = MakeBoard(observer, std::vector<std::string>(127, std::string(127, 'a')));
    // 127 * 127 = 16129 cells in a single room, the longest walk the analysis has to manage.
    EXPECT_EQ(board->RoomTable[1].CellCount, 16129);
    EXPECT_EQ(board->FillCount, 0);
}

TEST(RoomAnalysisTest, ResetPlayRemovesPlayersNumbersAndRefillsMissing)
{
    RecordingObserver observer;
    auto board = MakeExampleBoard(observer);
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 1, 1);
    board->PlaceNumber(3, 4, 1);
    // Makes sure the move was accepted; otherwise the check after the reset would prove nothing.
    ASSERT_TRUE(board->RoomTable[5].Missing.Empty());
    board->ResetPlay();
    EXPECT_EQ(board->Cell(1, 1).Number, 0);
    EXPECT_EQ(board->Cell(3, 4).Number, 0);
    // A given survives the reset, and room 1 gets back {1, 3} and not the full range.
    EXPECT_EQ(board->Cell(1, 2).Number, 2);
    EXPECT_EQ(board->RoomTable[1].Missing, SetOf({1, 3}));
    EXPECT_EQ(board->RoomTable[5].Missing, SetOf({1}));
}

TEST(RoomAnalysisTest, AnalysisMarksNumberedCellsGivenAndLeavesOthers)
{
    RecordingObserver observer;
    auto board = MakeBoard(observer, {"ab"});
    board->Cell(1, 2).Number = 1;
    // An empty cell locked by hand. The analysis locks cells that hold a number but does not
    // unlock empty ones, so this cell stays as it is.
    board->Cell(1, 1).Editable = false;
    board->AnalyseRooms();
    EXPECT_FALSE(board->Cell(1, 2).Editable);
    EXPECT_FALSE(board->Cell(1, 1).Editable);
}

}  // namespace
}  // namespace qv::test
