#include "../model/board_fixture.h"
#include "model/errors.h"
#include "count_by_hand.h"
#include "solution_fixture.h"
#include "solver/full_solution.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace qv::test {
namespace {

class SolverTest : public ::testing::Test {
protected:
    NullBoardObserver observer;
};

// Worked by hand: room a is {1, 3} around the 2, and its 3 sits above the
// given 1; room c then needs its 1 at (2, 2), and its 2 cannot stand two
// cells below the given 2; room b's 2 is forced to (2, 4), which leaves
// 1 and 3 free to swap in the top row.
TEST_F(SolverTest, ExampleBoardHasTwoSolutions)
{
    auto board = MakeExampleBoard(observer);
    const SolveResult result = Solve(*board, 10);
    EXPECT_EQ(result.Outcome, Verdict::Several);
    EXPECT_EQ(result.Count, 2u);
    ASSERT_EQ(result.Solutions.size(), 2u);
    std::vector<std::vector<std::string>> found{Rows(result.Solutions[0]), Rows(result.Solutions[1])};
    std::ranges::sort(found);
    EXPECT_EQ(found, (std::vector<std::vector<std::string>>{{"1213", "3142", "1321"}, {"1231", "3142", "1321"}}));
}

TEST_F(SolverTest, SmallPuzzlesWorkedByHand)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        Verdict outcome;
        std::size_t count;
        std::vector<std::string> solution;   // when unique
    };
    const std::vector<Case> cases{
        {"two 1s side by side", {"ab"}, {}, Verdict::NoSolution, 0, {}},
        {"a pair either way round", {"aa"}, {}, Verdict::Several, 2, {}},
        {"the lone 1 pushes the pair's 1 away", {"aab"}, {}, Verdict::Unique, 1, {"121"}},
        {"two columns, equal numbers never side by side", {"ab", "ab"}, {}, Verdict::Several, 2, {}},
        {"2s two cells apart would put the 1s side by side", {"aabb"}, {}, Verdict::NoSolution, 0, {}},
        {"every cell given", {"aaa"}, {"132"}, Verdict::Unique, 1, {"132"}},
        {"a given larger than its room", {"aa"}, {"3."}, Verdict::NoSolution, 0, {}},
        {"a number given twice in a room", {"aaa"}, {"11."}, Verdict::NoSolution, 0, {}},
        {"given 1s side by side", {"ab"}, {"11"}, Verdict::NoSolution, 0, {}},
        {"a room of 15 cells", {"aaaaaaaaaaaaaaa"}, {}, Verdict::NoSolution, 0, {}},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        const SolveResult result = Solve(*board, 10);
        EXPECT_EQ(result.Outcome, c.outcome) << c.what;
        EXPECT_EQ(result.Count, c.count) << c.what;
        if (!c.solution.empty() && !result.Solutions.empty()) {
            EXPECT_EQ(Rows(result.Solutions[0]), c.solution) << c.what;
        }
    }
}

// Rooms of 10..14 cells hold numbers above 9.
TEST_F(SolverTest, LargeRooms)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        Verdict outcome;
        std::vector<std::string> solution;   // when unique
    };
    const std::vector<Case> cases{
        {"14 cells, D and E open", {"aaaaaaaaaaaaaa"}, {"123456789ABC.."}, Verdict::Several, {}},
        {"14 cells, E open", {"aaaaaaaaaaaaaa"}, {"123456789ABCD."}, Verdict::Unique, {"123456789ABCDE"}},
        // The 2 and 3 of the lower room could swap but for the 2 and 3
        // straight above them.
        {"10 cells pinned by the column rule",
         {"aaaaaaaaaa", "bbbbbbbbbb"},
         {"123456789A", "..456789A1"},
         Verdict::Unique,
         {"123456789A", "23456789A1"}},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        const SolveResult result = Solve(*board);
        EXPECT_EQ(result.Outcome, c.outcome) << c.what;
        if (!c.solution.empty() && !result.Solutions.empty()) {
            EXPECT_EQ(Rows(result.Solutions[0]), c.solution) << c.what;
        }
    }
}

TEST_F(SolverTest, CountStopsAtTheLimit)
{
    auto board = MakeBoard(observer, {"aaaaaaa", "aaaaaaa"});   // 14! ways
    const SolveResult result = Solve(*board, 5);
    EXPECT_EQ(result.Outcome, Verdict::Several);
    EXPECT_EQ(result.Count, 5u);
    EXPECT_EQ(result.Solutions.size(), 2u);
    EXPECT_NE(Rows(result.Solutions[0]), Rows(result.Solutions[1]));
}

TEST_F(SolverTest, PlayersNumbersAreNotGivens)
{
    auto board = MakeBoard(observer, {"aab"});
    board->AppMode = Mode::Play;
    board->PlaceNumber(1, 1, 2);   // wrong, but legal for now
    const SolveResult result = Solve(*board);
    EXPECT_EQ(result.Outcome, Verdict::Unique);
    EXPECT_EQ(Rows(result.Solutions[0]), std::vector<std::string>{"121"});
    EXPECT_EQ(board->Cell(1, 1).Number, 2);
}

TEST_F(SolverTest, EverySolutionFoundCompletesTheGame)
{
    for (std::size_t n = 0; n < 2; ++n) {
        auto board = MakeExampleBoard(observer);
        const SolveResult result = Solve(*board);
        ASSERT_EQ(result.Solutions.size(), 2u);
        PlaySolution(*board, result.Solutions[n]);
        EXPECT_TRUE(board->IsSolved()) << "solution " << n;
        EXPECT_EQ(board->MoveCount, 9) << "solution " << n;
    }
}

// Rooms of numbered boards from the generator's first step, some of their
// numbers kept as givens and a few changed; the model's own rules decide
// what is legal. The model lets givens break the distance rule between
// themselves, so boards whose givens do so are left out.
TEST_F(SolverTest, CountsAgreeWithTryingEveryFilling)
{
    Random random(7);
    for (int n = 0; n < 300; ++n) {
        std::optional<Puzzle> puzzle = MakeFullSolution(3, 4, 6, random);
        ASSERT_TRUE(puzzle);
        std::unique_ptr<Board> board = CountableBoard(*puzzle, random, observer);
        if (!board)
            continue;
        const std::size_t count = Solve(*board, 1000).Count;
        board->AppMode = Mode::Play;
        EXPECT_EQ(count, CountByHand(*board, 0, 1000)) << "board " << n;
    }
}

// While composing, rooms are read from the borders as drawn: the same rooms
// as an analysis would find, without one.
TEST_F(SolverTest, DrawnRoomsAreTheAnalysedRooms)
{
    Random random(11);
    for (int n = 0; n < 50; ++n) {
        std::optional<Puzzle> puzzle = MakeFullSolution(4, 5, 4 + int(random.Below(11)), random);
        ASSERT_TRUE(puzzle);
        std::ranges::replace_if(puzzle->Givens, [&](std::uint8_t) { return random.Below(2) > 0; }, 0);
        auto board = std::make_unique<Board>(observer);
        WritePuzzle(*puzzle, *board);
        const Puzzle analysed = PuzzleOf(*board);
        board->Cell(1, 1).Room = 0;   // as after a stroke, before any analysis
        const Puzzle drawn = DrawnPuzzleOf(*board);
        EXPECT_EQ(drawn.Room, analysed.Room) << "board " << n;
        EXPECT_EQ(drawn.Rooms, analysed.Rooms) << "board " << n;
        EXPECT_EQ(drawn.Givens, analysed.Givens) << "board " << n;
        EXPECT_EQ(board->Cell(1, 1).Room, 0) << "the board is left as it is";
    }
}

TEST_F(SolverTest, BadRequestsThrow)
{
    auto board = MakeExampleBoard(observer);
    EXPECT_THROW(Solve(*board, 1), RangeError);
    board->Cell(2, 2).Room = 0;   // as after a reset, before the next analysis
    EXPECT_THROW(Solve(*board), RangeError);
}

}  // namespace
}  // namespace qv::test
