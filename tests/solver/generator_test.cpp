/*
 * Generates puzzles from options and checks them with the solver and the model. A generated board
 * must have the size asked for, rooms within the limit and one solution, which, played on it,
 * solves the game. The seed alone must decide the rooms and numbers, and options that allow no
 * puzzle must throw before the board changes.
 */
#include "model/errors.h"
#include "solution_fixture.h"
#include "solver/generator.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace qv::test {
namespace {

class GeneratorTest : public ::testing::Test {
protected:
    NullBoardObserver observer;

    std::unique_ptr<Board> Generate(const GeneratorOptions& options)
    {
        auto board = std::make_unique<Board>(observer);
        GeneratePuzzle(options, *board);
        return board;
    }
};

TEST_F(GeneratorTest, PuzzlesHaveOneSolutionThatCompletesTheGame)
{
    const std::vector<GeneratorOptions> cases{
        {.Rows = 1, .Cols = 1, .Seed = 1},
        {.Rows = 10, .Cols = 10, .Seed = 1},
        {.Rows = 10, .Cols = 10, .Seed = 2},
        {.Rows = 6, .Cols = 17, .Seed = 3, .MaxRoomSize = 5},
        {.Rows = 8, .Cols = 8, .Seed = 4, .MaxRoomSize = 14},
        {.Rows = 9, .Cols = 12, .Seed = 5, .MaxRoomSize = 14, .Thin = Thinning::Minimal},
        {.Rows = 7, .Cols = 7, .Seed = 6, .Thin = Thinning::Decided},
        {.Rows = 3, .Cols = 40, .Seed = 7, .MaxRoomSize = 12},   // tiles and windows cut by the frame
    };
    for (const GeneratorOptions& options : cases) {
        auto board = Generate(options);
        EXPECT_EQ(board->RowCount, options.Rows);
        EXPECT_EQ(board->ColCount, options.Cols);
        // Rooms are numbered from 1. The limit also holds for the cases that leave MaxRoomSize at
        // its default.
        for (int room = 1; room <= board->RoomCount; ++room)
            EXPECT_LE(board->RoomTable[room].CellCount, options.MaxRoomSize) << "seed " << options.Seed;
        const SolveResult result = Solve(*board);
        // Anything but Unique ends the test here, before Solutions[0] is read.
        ASSERT_EQ(result.Outcome, Verdict::Unique) << "seed " << options.Seed;
        PlaySolution(*board, result.Solutions[0]);
        EXPECT_TRUE(board->IsSolved()) << "seed " << options.Seed;
    }
}

TEST_F(GeneratorTest, TheSeedDecidesThePuzzle)
{
    // Rooms and numbers are both compared, so two puzzles with equal givens in different rooms
    // count as different.
    const auto grid = [](const Board& board) {
        std::vector<std::pair<int, int>> cells;
        for (int r = 1; r <= board.RowCount; ++r)
            for (int c = 1; c <= board.ColCount; ++c)
                cells.emplace_back(board.Cell(r, c).Room, board.Cell(r, c).Number);
        return cells;
    };
    const auto first = grid(*Generate({.Rows = 9, .Cols = 9, .Seed = 7}));
    EXPECT_EQ(grid(*Generate({.Rows = 9, .Cols = 9, .Seed = 7})), first);
    EXPECT_NE(grid(*Generate({.Rows = 9, .Cols = 9, .Seed = 8})), first);
}

TEST_F(GeneratorTest, BadOptionsLeaveTheBoardAlone)
{
    // In the last case the cells can hold only 1 or 2. Two 1s need a cell between and two 2s need
    // two, so after 1 2 1 a 1 would touch a 1 and a 2 would have one cell between: three cells are
    // the most.
    const std::vector<GeneratorOptions> cases{
        {.Rows = 0, .Cols = 5},
        {.Rows = 5, .Cols = 128},
        {.Rows = 5, .Cols = 5, .MaxRoomSize = 0},
        {.Rows = 5, .Cols = 5, .MaxRoomSize = 15},
        {.Rows = 1, .Cols = 2, .MaxRoomSize = 1},   // two 1s side by side
        {.Rows = 4, .Cols = 1, .MaxRoomSize = 2},   // no line of 1s and 2s holds four
    };
    for (const GeneratorOptions& options : cases) {
        auto board = std::make_unique<Board>(observer);
        // No case asks for 3 rows or 4 columns, so a board resized before the throw would show.
        board->SetSize(3, 4);
        EXPECT_THROW(GeneratePuzzle(options, *board), RangeError);
        EXPECT_EQ(board->RowCount, 3);
        EXPECT_EQ(board->ColCount, 4);
    }
}

}  // namespace
}  // namespace qv::test
