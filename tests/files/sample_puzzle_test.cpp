#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/sample_puzzle.h"
#include "files/text_file.h"
#include "recording_window.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The only solution of the sample, a hexadecimal digit per cell.
const std::vector<std::string> SampleSolution{
    "21312134213524312",
    "13421312431213124",
    "34253121342631213",
    "12534213521342131",
    "21342135213121412",
    "13121324131213521",
    "41263412312534263",
    "12131243125412134",
    "21354631243121321",
    "13412352134253142",
    "32143121452132453",
    "14231213521341231",
    "21312134213124315",
    "13125342132413124",
    "35214121314235243",
    "42131213421352132",
    "21342532143121421",
};

class SamplePuzzleTest : public ::testing::Test {
protected:
    RecordingWindow window;
    std::unique_ptr<Board> board = std::make_unique<Board>(window);
    GameState state;

    void SetUp() override { ReadPuzzleText(*board, state, window, SamplePuzzleText(), false); }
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
            ones += cell.Number;
        }
    }
    EXPECT_EQ(ones, 14);
    for (int k = 1; k <= board->RoomCount; ++k)
        EXPECT_LE(board->RoomTable[k].CellCount, 9) << "room " << k;
}

TEST_F(SamplePuzzleTest, WritesBackItsLinesWithoutTheEmptyOne)
{
    const std::vector<std::string> written = SplitLines(PuzzleText(*board, 0, false));
    EXPECT_EQ(written, std::vector<std::string>(SamplePuzzleLines.begin(), SamplePuzzleLines.end() - 1));
}

TEST_F(SamplePuzzleTest, IsSolvedByPlayingASolution)
{
    board->AppMode = Mode::Play;
    for (int r = 1; r <= 17; ++r) {
        for (int c = 1; c <= 17; ++c) {
            const int number = std::stoi(SampleSolution[r - 1].substr(c - 1, 1), nullptr, 16);
            if (board->Cell(r, c).Editable) {
                board->PlaceNumber(r, c, number);
                ASSERT_EQ(board->Cell(r, c).Number, number) << "refused at " << r << " " << c;
            }
            EXPECT_EQ(board->Cell(r, c).Number, number) << r << " " << c;
        }
    }
    EXPECT_TRUE(board->IsSolved());
}

}  // namespace
}  // namespace qv::test
