#include "files/puzzle_reader.h"
#include "files/puzzle_writer.h"
#include "files/sample_puzzle.h"
#include "files/text_file.h"
#include "recording_window.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// One solution of the sample, a hexadecimal digit per cell.
const std::vector<std::string> SampleSolution{
    "54613214126354213",
    "63241329683412562",
    "12512617549123125",
    "46321532172681431",
    "35213421765342986",
    "12135218213567243",
    "51784162352134151",
    "14251321948215724",
    "32496283417356431",
    "93612745136943578",
    "71243516321431265",
    "68315234215214126",
    "54121391543682347",
    "43257862459123451",
    "15134213824537613",
    "21329435762342532",
    "32412954618751321",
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
