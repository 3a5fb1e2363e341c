/*
 * Reads the built-in sample puzzle, lays it on a board and checks it from three sides: its givens
 * and room sizes, the text written back from the board, and a full solution played into it cell by
 * cell. Each test starts from a freshly laid board, so the numbers played in one cannot reach
 * another.
 */
#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/sample_puzzle.h"
#include "files/text_file.h"
#include "model/board_fixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The only solution of the sample, a hexadecimal digit per cell.
const std::vector<std::string> SampleSolution{
    "42312131253241312",
    "13421352431653421",
    "31213524312134213",
    "24531213124312131",
    "12352431213425324",
    "43121312141263142",
    "35243121465131213",
    "12134263512314131",
    "26412534723126412",
    "13526342151243125",
    "34613121342635214",
    "12132453214312532",
    "25314235121421321",
    "63425312435214213",
    "41253124312532142",
    "12531243156321435",
    "21312431214215321",
};

class SamplePuzzleTest : public ::testing::Test {
protected:
    RecordingObserver observer;
    std::unique_ptr<Board> board = std::make_unique<Board>(observer);

    void SetUp() override { LayPuzzle(*board, ReadPuzzleText(SamplePuzzleText(), false)); }
};

TEST_F(SamplePuzzleTest, HasFourteenGivenOnesInRoomsOfAtMostNineCells)
{
    ASSERT_EQ(board->RowCount, 17);
    ASSERT_EQ(board->ColCount, 17);
    int ones = 0;
    for (int r = 1; r <= 17; ++r) {
        for (int c = 1; c <= 17; ++c) {
            const GridNode& cell = board->Cell(r, c);
            EXPECT_EQ(cell.Editable, cell.Number == 0) << r << " " << c;
            EXPECT_LE(cell.Number, 1) << r << " " << c;
            // With no number above 1, as checked just before, the sum of the numbers is the count
            // of ones.
            ones += cell.Number;
        }
    }
    EXPECT_EQ(ones, 14);
    for (int k = 1; k <= board->RoomCount; ++k)
        EXPECT_LE(board->RoomTable[k].CellCount, 9) << "room " << k;
}

TEST_F(SamplePuzzleTest, WritesBackItsLinesWithoutTheEmptyOne)
{
    // The sample ends in an empty line that the writer does not produce, hence the comparison up
    // to end() - 1.
    const std::vector<std::string> written = SplitLines(PuzzleText(*board, 0, false));
    EXPECT_EQ(written, std::vector<std::string>(SamplePuzzleLines.begin(), SamplePuzzleLines.end() - 1));
}

TEST_F(SamplePuzzleTest, IsSolvedByPlayingASolution)
{
    board->AppMode = Mode::Play;
    for (int r = 1; r <= 17; ++r) {
        for (int c = 1; c <= 17; ++c) {
            // Rows and columns count from 1 on the board but from 0 in the strings.
            const int number = std::stoi(SampleSolution[r - 1].substr(c - 1, 1), nullptr, 16);
            // Givens are not played, which leaves 17 * 17 - 14 = 275 placements.
            if (board->Cell(r, c).Editable) {
                board->PlaceNumber(r, c, number);
                // Reading the cell back shows a refusal at once; going on would only bring
                // failures that follow from it.
                ASSERT_EQ(board->Cell(r, c).Number, number) << "refused at " << r << " " << c;
            }
            EXPECT_EQ(board->Cell(r, c).Number, number) << r << " " << c;
        }
    }
    EXPECT_TRUE(board->IsSolved());
}

}  // namespace
}  // namespace qv::test
