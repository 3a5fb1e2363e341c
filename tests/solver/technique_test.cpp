#include "../model/board_fixture.h"
#include "solver/solver.h"
#include "solver/solving_path.h"
#include "solver/stepper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

struct Place {
    int Row, Col;
};

struct Taken {
    int Row, Col;
    std::uint16_t Numbers;
};

// A board with one solution that the technique is needed for, and the
// first step the technique makes on its path.
struct Case {
    Technique technique;
    std::vector<std::string> rooms, givens;
    Place cell;   // decided or tried; {0, 0} for none
    int number;
    std::vector<Place> uses;
    std::vector<Taken> removed;
};

std::uint16_t Bits(std::initializer_list<int> numbers)
{
    std::uint16_t bits = 0;
    for (int k : numbers)
        bits |= std::uint16_t(1u << k);
    return bits;
}

const std::vector<Case> Cases{
    // The rooms of the last row leave 1 of the room above one place.
    {Technique::OnlyPlace, {"aab", "bbb", "ccc"}, {"...", "14.", "..."}, {1, 2}, 1, {{2, 1}}, {}},
    // (2, 1) is kept from 1 by the 1 decided above it, from 2 by the given 2 in its row.
    {Technique::OnlyNumber, {"abc", "dbb", "ddb"}, {".4.", "..2", "..."}, {2, 1}, 3, {{1, 1}, {2, 3}}, {}},
    // The 3 of the right room lies in column 2, two and one cells above (3, 2).
    {Technique::LineReach, {"abb", "abb", "aac"}, {"..2", "2.4", "1.."}, {0, 0}, 3, {{1, 2}, {2, 2}},
     {{3, 2, Bits({3})}}},
    // The 2 of the bottom room lies in (2, 3) or (3, 2), each next to (2, 2).
    {Technique::CommonReach, {"abb", "abc", "ccc"}, {"...", "...", "..3"}, {0, 0}, 2, {{2, 3}, {3, 2}},
     {{2, 2, Bits({2})}}},
    {Technique::CellSubset, {"abbb", "cbdb", "cddd", "ccce"}, {"....", "...5", "..2.", ".3.."}, {0, 0}, 0,
     {{1, 2}, {2, 2}}, {{1, 3, Bits({4})}, {1, 4, Bits({2, 4})}}},
    // Three rooms need a 2; row 1 holds one at most, row 2 two only at
    // (2, 1) and (2, 4).
    {Technique::Counting, {"abcc", "abbc"}, {"....", "..1."}, {0, 0}, 2, {}, {{2, 2, Bits({2})}}},
    // A 1 in (1, 1) puts 2 in (1, 2) and (2, 3), which keep 2 from both
    // places left in the bottom room.
    {Technique::Trial, {"aab", "cbb", "ccc"}, {"...", "4..", "3.."}, {1, 1}, 1, {{1, 1}}, {{1, 1, Bits({1})}}},
};

bool Finishes(const Puzzle& puzzle, Technique hardest)
{
    Stepper stepper(puzzle, hardest);
    return stepper.Start() && stepper.Run() == StepOutcome::Stuck && stepper.Solved();
}

TEST(TechniqueTest, EachMakesItsStepOnABoardThatNeedsIt)
{
    NullBoardObserver observer;
    for (const Case& c : Cases) {
        const std::string name(InfoOf(c.technique).Key);
        const Puzzle puzzle = PuzzleOf(*MakeBoard(observer, c.rooms, c.givens));
        const SolveResult solved = Solve(puzzle);
        ASSERT_EQ(solved.Outcome, Verdict::Unique) << name;
        const std::vector<std::uint8_t>& solution = solved.Solutions.front().Numbers;
        // The plainer techniques alone stop short (the singles always go together).
        if (c.technique > Technique::OnlyNumber) {
            EXPECT_FALSE(Finishes(puzzle, Technique(int(c.technique) - 1))) << name;
        }
        EXPECT_TRUE(Finishes(puzzle, c.technique)) << name;

        const SolvingPath path = PathOf(puzzle);
        EXPECT_TRUE(path.Finished()) << name;
        for (const Step& step : path.Steps) {
            for (const Removal& removal : step.Removed)
                EXPECT_FALSE(removal.Numbers >> solution[std::size_t(removal.Cell)] & 1u) << name;
            if (step.Places()) {
                EXPECT_EQ(step.Number, solution[std::size_t(step.Cell)]) << name;
            }
        }
        const auto step = std::ranges::find(path.Steps, c.technique, &Step::Kind);
        ASSERT_NE(step, path.Steps.end()) << name;
        const auto cell = [&](Place place) { return (place.Row - 1) * puzzle.Cols + place.Col - 1; };
        EXPECT_EQ(step->Cell, c.cell.Row == 0 ? -1 : cell(c.cell)) << name;
        if (c.number != 0) {
            EXPECT_EQ(step->Number, c.number) << name;
        }
        std::vector<int> uses;
        for (Place place : c.uses)
            uses.push_back(cell(place));
        EXPECT_EQ(step->Uses, uses) << name;
        // A placement takes away the cell's other numbers; those are not listed.
        if (!step->Places()) {
            ASSERT_EQ(step->Removed.size(), c.removed.size()) << name;
            for (std::size_t n = 0; n < c.removed.size(); ++n) {
                EXPECT_EQ(step->Removed[n].Cell, cell({c.removed[n].Row, c.removed[n].Col})) << name;
                EXPECT_EQ(step->Removed[n].Numbers, c.removed[n].Numbers) << name;
            }
        }
    }
}

// A trial says how the number tried breaks the rules.
TEST(TechniqueTest, ATrialNamesItsConflict)
{
    NullBoardObserver observer;
    const Puzzle puzzle = PuzzleOf(*MakeBoard(observer, {"aab", "cbb", "ccc"}, {"...", "4..", "3.."}));
    const SolvingPath path = PathOf(puzzle);
    const auto trial = std::ranges::find(path.Steps, Technique::Trial, &Step::Kind);
    ASSERT_NE(trial, path.Steps.end());
    EXPECT_EQ(trial->Why.Kind, ConflictKind::NoPlaceInRoom);
    EXPECT_EQ(trial->Why.Number, 2);
    EXPECT_EQ(puzzle.Room[std::size_t(trial->Why.Cell)], puzzle.Room[3]);
}

// One room per row and no given: nine rooms of eight cells need nine 8s,
// and each of the eight columns of nine cells holds one at most.
TEST(TechniqueTest, CountingShowsAtOnceThatTooManyRoomsNeedANumber)
{
    NullBoardObserver observer;
    std::vector<std::string> rooms;
    for (char room = 'a'; room < 'a' + 9; ++room)
        rooms.push_back(std::string(8, room));
    const Puzzle puzzle = PuzzleOf(*MakeBoard(observer, rooms));
    Stepper stepper(puzzle);
    ASSERT_TRUE(stepper.Start());
    EXPECT_EQ(stepper.Run(), StepOutcome::Contradiction);
    EXPECT_EQ(stepper.Failure().Kind, ConflictKind::TooFewPlaces);
    EXPECT_EQ(stepper.Failure().Number, 8);
    EXPECT_TRUE(stepper.Failure().Columns);
    EXPECT_EQ(Solve(puzzle).Outcome, Verdict::NoSolution);
}

}  // namespace
}  // namespace qv::test
