#include "board_fixture.h"
#include "model/errors.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

class BoardGridTest : public ::testing::Test {
protected:
    NullBoardObserver observer;
    std::unique_ptr<Board> board = std::make_unique<Board>(observer);

    // The size comes first, because ResetGrid works from the stored counts.
    void Reset(int rows, int cols)
    {
        board->SetSize(rows, cols);
        board->ResetGrid();
    }
};

TEST_F(BoardGridTest, OneByOneIsACellInAThickFrame)
{
    Reset(1, 1);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            EXPECT_EQ(board->BoardGrid[i][j].Style, (i == 1 && j == 1) ? 0 : 2) << i << "," << j;
    EXPECT_TRUE(board->Cell(1, 1).Editable);
    EXPECT_EQ(board->Cell(1, 1).Number, 0);
}

TEST_F(BoardGridTest, ResetClearsBordersNumbersAndRestoresTheFrame)
{
    Reset(3, 3);
    board->BoardGrid[1][2].Style = ThickLine;   // inner edge made thick
    board->BoardGrid[2][2].Style = ThickLine;   // inner corner
    board->BoardGrid[0][1].Style = ThinLine;   // frame edge made thin
    // Number, Room and Editable all get values that a reset has to change.
    board->Cell(2, 2) = {0, 7, 5, false};
    board->ResetGrid();
    EXPECT_EQ(board->BoardGrid[1][2].Style, 1);
    EXPECT_EQ(board->BoardGrid[2][2].Style, 1);
    EXPECT_EQ(board->BoardGrid[0][1].Style, 2);
    const GridNode& cell = board->Cell(2, 2);
    EXPECT_EQ(cell.Number, 0);
    EXPECT_EQ(cell.Room, 0);
    EXPECT_TRUE(cell.Editable);
}

TEST_F(BoardGridTest, SmallerBoardRewritesOnlyItsOwnNodes)
{
    Reset(50, 64);
    board->Cell(30, 30).Number = 9;
    board->BoardGrid[22][5].Style = ThickLine;
    Reset(10, 10);
    // On the 50 x 64 board this node was a thin edge between cell rows 10 and 11.
    EXPECT_EQ(board->BoardGrid[20][5].Style, 2);   // new bottom frame
    EXPECT_EQ(board->BoardGrid[5][20].Style, 2);   // new right frame
    // Nodes past index 20 keep old values, so code that looks at a node's neighbours has to stop
    // at the current size.
    EXPECT_EQ(board->BoardGrid[22][5].Style, 2);   // left over from 50 x 64
    EXPECT_EQ(board->Cell(30, 30).Number, 9);
}

TEST_F(BoardGridTest, LargePresetUsesNodeRowsTo62AndColumnsTo90)
{
    Reset(SizePresets[2].Rows, SizePresets[2].Cols);
    // The preset has 31 rows and 45 columns: 2 * 31 = 62 and 2 * 45 = 90.
    EXPECT_EQ(board->BoardGrid[62][90].Style, 2);
    EXPECT_EQ(board->BoardGrid[61][89].Style, 0);
    EXPECT_EQ(board->BoardGrid[61][90].Style, 2);
    EXPECT_EQ(board->BoardGrid[60][89].Style, 1);
}

TEST_F(BoardGridTest, SizeOutsideTheRangeIsRefusedBeforeAnythingChanges)
{
    Reset(4, 5);
    board->BoardGrid[1][2].Style = ThickLine;
    // Cut to a byte, -1 would become 255 and 256 would become 0; both must be refused as given.
    for (const auto& [rows, cols] : {std::pair{0, 5}, {128, 5}, {4, 0}, {4, 128}, {-1, 5}, {4, 256}}) {
        EXPECT_THROW(board->SetSize(rows, cols), RangeError) << rows << " x " << cols;
        EXPECT_EQ(board->RowCount, 4);
        EXPECT_EQ(board->ColCount, 5);
    }
    EXPECT_EQ(board->BoardGrid[1][2].Style, 2);
    // Writing the count directly goes past the check in SetSize, so ResetGrid has to refuse it
    // too.
    board->RowCount = 0;
    EXPECT_THROW(board->ResetGrid(), RangeError);
    EXPECT_EQ(board->BoardGrid[1][2].Style, 2);
}

TEST_F(BoardGridTest, LargestBoardFits)
{
    Reset(127, 127);
    EXPECT_EQ(board->BoardGrid[254][254].Style, 2);
    EXPECT_EQ(board->Cell(127, 127).Number, 0);
}

}  // namespace
}  // namespace qv::test
