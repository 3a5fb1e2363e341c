/*
 * Plays single moves on small boards and checks what PlaceNumber lets through and what it turns
 * down without a word. An accepted move shows in four places that must agree: the cell, the room's
 * Missing set, the move log and the calls the observer records. Undo walks the log back and has to
 * restore them together. Boards are written as strings, one per row: touching equal letters form a
 * room, a digit is a given and a dot an empty cell. Rows, columns, rooms and log entries count
 * from 1.
 */
#include "board_fixture.h"
#include "model/errors.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

class PlacementTest : public ::testing::Test {
protected:
    // Lives in the fixture so that it outlasts the boards, which are local to the tests and report
    // to it.
    RecordingObserver observer;

    // The order of steps matters. The mode changes after the givens are in place, and the calls
    // are cleared last because building a board already reports to the observer, so a test sees
    // just what its own moves cause.
    std::unique_ptr<Board> Play(const std::vector<std::string>& rooms, const std::vector<std::string>& givens = {})
    {
        auto board = MakeBoard(observer, rooms, givens);
        board->AppMode = Mode::Play;
        observer.calls.clear();
        return board;
    }

    // Takes the moves in order as {row, column, old number, new number}. A wrong count ends this
    // helper before the loop, so no entry past MoveCount is read, but the calling test goes on.
    static void ExpectLog(const Board& board, std::vector<std::array<int, 4>> moves)
    {
        ASSERT_EQ(board.MoveCount, moves.size());
        for (std::size_t n = 0; n < moves.size(); ++n) {
            const MoveEntry& e = board.MoveLog[n + 1];
            EXPECT_EQ((std::array<int, 4>{e.Row, e.Col, e.OldNumber, e.NewNumber}), moves[n]) << "move " << n + 1;
        }
    }
};

// A room of three cells holding 1 and 3 at (1, 1) and (1, 3); the free
// cell (1, 2) sits beside one-cell rooms that can hold a 2 only in tests
// that force it there.
TEST_F(PlacementTest, RefusedMovesChangeNothing)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        int row, col, k;
    };
    // The distance cases use rooms that could take the number, so that nothing but distance
    // refuses it. In "aabbb" a 2 fits the three cells of room b, yet at (1, 3) it has one cell
    // between itself and the 2 at (1, 1), and a 2 needs two.
    const std::vector<Case> cases{
        {"given cell", {"aaa"}, {"1.3"}, 1, 1, 2},
        {"number the room holds", {"aaa"}, {"1.3"}, 1, 2, 3},
        {"number above the room", {"aaa"}, {"1.3"}, 1, 2, 4},
        {"emptying an empty cell", {"aaa"}, {"1.3"}, 1, 2, 0},
        {"2 one cell apart in a row", {"aabbb"}, {"2...."}, 1, 3, 2},
        {"2 one cell apart in a column", {"a", "a", "b", "b"}, {"2", ".", ".", "."}, 3, 1, 2},
        {"1 beside a 1 in a row", {"ab"}, {"1."}, 1, 2, 1},
        {"1 below a 1", {"a", "b"}, {"1", "."}, 2, 1, 1},
        {"1 above a 1", {"a", "b"}, {".", "1"}, 1, 1, 1},
        {"1 left of a 1", {"ab"}, {".1"}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        auto board = Play(c.rooms, c.givens);
        // A copy, not a reference: a reference would show the record after the move, and Missing
        // would be compared with itself.
        const RoomRecord before = board->RoomOf(c.row, c.col);
        const std::uint8_t number = board->Cell(c.row, c.col).Number;
        board->PlaceNumber(c.row, c.col, c.k);
        EXPECT_EQ(board->Cell(c.row, c.col).Number, number) << c.what;
        EXPECT_EQ(board->RoomOf(c.row, c.col).Missing, before.Missing) << c.what;
        EXPECT_EQ(board->MoveCount, 0) << c.what;
        EXPECT_TRUE(observer.calls.empty()) << c.what;
    }
}

TEST_F(PlacementTest, DistanceRuleCountsTheCellsBetween)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        int row, col, k;
        bool placed;
    };
    // Equal numbers k in a row or column need at least k cells between them. With a 2 in column 1,
    // column 3 leaves one cell and is refused, while column 4 leaves two and is accepted. The
    // given lies in room a and the move in room b, so the walk has to cross the border.
    const std::vector<Case> cases{
        {"2 with one cell between", {"abbb"}, {"2..."}, 1, 3, 2, false},
        {"2 with two cells between", {"abbb"}, {"2..."}, 1, 4, 2, true},
        {"1 with one cell between", {"abc"}, {"1.."}, 1, 3, 1, true},
        {"walk ignores room borders", {"abcd"}, {"2..."}, 1, 3, 2, false},
        {"3 in a corner looks only down and right", {"aaa", "aaa", "aaa"}, {}, 1, 1, 3, true},
        {"3 with three cells between in a column", {"a", "a", "a", "b", "b"}, {".", ".", ".", ".", "3"}, 1, 1, 3, true},
        {"3 with two cells between in a column", {"a", "a", "a", "b"}, {".", ".", ".", "3"}, 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        auto board = Play(c.rooms, c.givens);
        board->PlaceNumber(c.row, c.col, c.k);
        // The target cells start empty, so a refused move shows as 0.
        EXPECT_EQ(board->Cell(c.row, c.col).Number, c.placed ? c.k : 0) << c.what;
        EXPECT_EQ(board->MoveCount, c.placed ? 1 : 0) << c.what;
    }
}

TEST_F(PlacementTest, PlayersNumberCountsLikeAGivenOne)
{
    auto board = Play({"aabbb"});
    board->PlaceNumber(1, 1, 2);
    board->PlaceNumber(1, 3, 2);
    EXPECT_EQ(board->Cell(1, 3).Number, 0);
    board->PlaceNumber(1, 4, 2);
    EXPECT_EQ(board->Cell(1, 4).Number, 2);
}

// The givens leave 2 as the one missing number, so this single move empties Missing and solves the
// board.
TEST_F(PlacementTest, FreeCellOfARoomWithOneAndThreeTakesTwo)
{
    auto board = Play({"aaa"}, {"1.3"});
    board->PlaceNumber(1, 2, 2);
    EXPECT_EQ(board->Cell(1, 2).Number, 2);
    EXPECT_TRUE(board->IsSolved());
    ExpectLog(*board, {{1, 2, 0, 2}});
    // The observer gets grid coordinates, where edges have places between the cells: cell column 2
    // is grid column 2 * 2 - 1 = 3. The redraw comes before the news that Undo is available.
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"DrawCell 1 3", "Undo on"}));
}

TEST_F(PlacementTest, PlacingTheSameNumberTakesItBackWithoutRules)
{
    auto board = Play({"aa", "bb"});
    board->PlaceNumber(1, 1, 1);
    // A 1 right below is illegal now; put it there by force to show that
    // taking a number back tests nothing.
    board->Cell(2, 1).Number = 1;
    // Placing the number a cell already holds empties the cell. It is logged as a move of its own,
    // from 1 to 0, and does not erase the first entry.
    board->PlaceNumber(1, 1, 1);
    EXPECT_EQ(board->Cell(1, 1).Number, 0);
    EXPECT_TRUE(board->RoomTable[1].Missing.Contains(1));
    ExpectLog(*board, {{1, 1, 0, 1}, {1, 1, 1, 0}});
}

// Missing starts as {1, 2, 3}. Placing 2 leaves {1, 3}; replacing it by 1 must give 2 back and
// take 1, which leaves {2, 3}. The replacement is one log entry, so one Undo returns to {1, 3} and
// a second one to the full set.
TEST_F(PlacementTest, ReplacingAndUndoingKeepMissingRight)
{
    auto board = Play({"aaa"});
    board->PlaceNumber(1, 1, 2);
    const std::uint16_t before = board->MoveCount;
    board->PlaceNumber(1, 1, 1);
    EXPECT_TRUE(board->RoomTable[1].Missing.Contains(2));
    EXPECT_FALSE(board->RoomTable[1].Missing.Contains(1));
    ExpectLog(*board, {{1, 1, 0, 2}, {1, 1, 2, 1}});

    board->Undo();
    EXPECT_EQ(board->Cell(1, 1).Number, 2);
    EXPECT_TRUE(board->RoomTable[1].Missing.Contains(1));
    EXPECT_FALSE(board->RoomTable[1].Missing.Contains(2));
    EXPECT_EQ(board->MoveCount, before);
    // One move is still in the log, so Undo stays on until the second call below empties it.
    EXPECT_TRUE(observer.undoEnabled);

    board->Undo();
    EXPECT_EQ(board->Cell(1, 1).Number, 0);
    EXPECT_EQ(board->RoomTable[1].Missing, NumberSet::Range(3));
    EXPECT_EQ(board->MoveCount, 0);
    EXPECT_FALSE(observer.undoEnabled);
}

TEST_F(PlacementTest, UndoOfATakeBackPutsTheNumberBack)
{
    auto board = Play({"ab"});
    board->PlaceNumber(1, 1, 1);
    board->PlaceNumber(1, 1, 0);
    board->Undo();
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_TRUE(board->RoomTable[1].Missing.Empty());
    // Undo removes the entry of the take-back and adds none, so the first placement alone remains
    // and can be undone in turn.
    EXPECT_EQ(board->MoveCount, 1);
}

TEST_F(PlacementTest, UndoWithEmptyLogDoesNothing)
{
    auto board = Play({"ab"});
    board->Undo();
    EXPECT_EQ(board->MoveCount, 0);
    // Not even the state of the Undo button is reported again.
    EXPECT_TRUE(observer.calls.empty());
}

TEST_F(PlacementTest, EditModeSetsAndClearsGivensWithoutRules)
{
    auto board = Play({"ab"}, {"1."});
    board->AppMode = Mode::Edit;
    // In Edit mode 0 clears a given, which Play mode refuses, and the cell becomes editable for
    // the player.
    board->PlaceNumber(1, 1, 0);
    EXPECT_TRUE(board->Cell(1, 1).Editable);
    // A 5 in a room of one cell: neither room size nor distance counts while editing, and the
    // number becomes a given.
    board->PlaceNumber(1, 2, 5);
    EXPECT_EQ(board->Cell(1, 2).Number, 5);
    EXPECT_FALSE(board->Cell(1, 2).Editable);
    board->PlaceNumber(1, 1, 5);   // beside another 5, in a room of one
    EXPECT_EQ(board->Cell(1, 1).Number, 5);
    // Edits stay out of the log, so Undo cannot reach them; the list of calls below holds no Undo
    // message either.
    EXPECT_EQ(board->MoveCount, 0);
    EXPECT_EQ(board->RoomTable[2].Missing, NumberSet::Range(1));
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"DrawCell 1 1", "DrawCell 1 3", "DrawCell 1 1"}));
}

// Idle refuses both a 1 beside a 1 and the emptying of a given. Edit is the mode that lifts the
// rules, not Play the one that imposes them.
TEST_F(PlacementTest, IdleModeFollowsTheRulesLikePlay)
{
    auto board = Play({"ab"}, {"1."});
    board->AppMode = Mode::Idle;
    board->PlaceNumber(1, 2, 1);
    EXPECT_EQ(board->Cell(1, 2).Number, 0);
    board->PlaceNumber(1, 1, 0);
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
}

TEST_F(PlacementTest, CompletionTest)
{
    // Two 1s side by side break the distance rule, yet the board counts as solved: IsSolved goes
    // by the numbers missing from the rooms and not by distance.
    EXPECT_TRUE(Play({"ab"}, {"11"})->IsSolved());
    EXPECT_FALSE(Play({"aa"}, {"1."})->IsSolved());
    EXPECT_FALSE(Play({"aa"}, {"11"})->IsSolved());   // equal givens leave 2 missing
    EXPECT_FALSE(Play({"ab"}, {"2."})->IsSolved());   // a given larger than its room
}

TEST_F(PlacementTest, SolvingTheExampleByHand)
{
    auto board = MakeExampleBoard(observer);
    board->AppMode = Mode::Play;
    // The first triple names std::array and the bare ones take their type from it. The board is
    // asked before each of these eight moves, so a few finished rooms cannot pass for a solved
    // board.
    for (const auto& [r, c, k] : {std::array{1, 1, 1}, {2, 1, 3}, {1, 3, 3}, {1, 4, 1}, {2, 4, 2},
                                 {2, 2, 1}, {3, 2, 3}, {3, 3, 2}}) {
        EXPECT_FALSE(board->IsSolved());
        board->PlaceNumber(r, c, k);
        // PlaceNumber refuses silently, so a wrong step has to be caught here and not at the end.
        ASSERT_EQ(board->Cell(r, c).Number, k) << r << "," << c;
    }
    board->PlaceNumber(3, 4, 1);
    EXPECT_TRUE(board->IsSolved());
}

TEST_F(PlacementTest, SelectNumberRedrawsTheBoard)
{
    auto board = Play({"ab"});
    // The rooms here hold one cell, so choosing 7 shows that the selection is not tested against
    // the board.
    board->SelectNumber(7);
    EXPECT_EQ(board->CurrentNumber, 7);
    EXPECT_EQ(observer.calls, std::vector<std::string>{"DrawBoard"});
    // 15 lies just past the range; the error comes before anything changes, so 7 stays selected.
    EXPECT_THROW(board->SelectNumber(15), RangeError);
    EXPECT_EQ(board->CurrentNumber, 7);
}

TEST_F(PlacementTest, OutOfRangeArgumentsAreErrors)
{
    auto board = Play({"ab"});
    // The board has one row and two columns. Each triple breaks one bound by one step and keeps
    // the other two arguments legal, so that bound alone can raise the error.
    for (const auto& [r, c, k] : {std::array{0, 1, 1}, {2, 1, 1}, {1, 0, 1}, {1, 3, 1}, {1, 1, 15}, {1, 1, -1}})
        EXPECT_THROW(board->PlaceNumber(r, c, k), RangeError) << r << "," << c << "," << k;
    EXPECT_EQ(board->MoveCount, 0);
}

TEST_F(PlacementTest, FullLogRefusesTheNextMoveAndUndoStillWorks)
{
    auto board = Play({"a"});
    for (int n = 0; n < MoveLogCapacity; ++n)
        board->PlaceNumber(1, 1, 1);   // on, off, on, ...
    ASSERT_EQ(board->MoveCount, MoveLogCapacity);
    // The cell holds 1 after an odd number of moves, so this expects MoveLogCapacity to be odd. An
    // even capacity would turn the expectations below around.
    ASSERT_EQ(board->Cell(1, 1).Number, 1);

    // This would take the 1 back, but a full log refuses it: an unlogged move could not be undone.
    board->PlaceNumber(1, 1, 1);
    EXPECT_EQ(board->Cell(1, 1).Number, 1);
    EXPECT_EQ(board->MoveCount, MoveLogCapacity);
    EXPECT_TRUE(board->RoomTable[1].Missing.Empty());

    board->Undo();
    EXPECT_EQ(board->Cell(1, 1).Number, 0);
    EXPECT_EQ(board->MoveCount, MoveLogCapacity - 1);
    board->PlaceNumber(1, 1, 1);
    EXPECT_EQ(board->MoveCount, MoveLogCapacity);
    // Entries count from 1, so the last one has the capacity itself as its index. Undo freed that
    // place and the new move fills it again.
    const MoveEntry& last = board->MoveLog[MoveLogCapacity];
    EXPECT_EQ(last.OldNumber, 0);
    EXPECT_EQ(last.NewNumber, 1);
}

}  // namespace
}  // namespace qv::test
