/*
 * Small boards are drawn from strings of room letters and givens, and what FindObstacles reports
 * for each is compared with a list written by hand. Each obstacle is flattened to a tuple of kind,
 * cells and number, so that whole lists compare with one equality.
 */
#include "../model/board_fixture.h"
#include "solver/obstacles.h"

#include <gtest/gtest.h>

#include <tuple>

namespace qv::test {
namespace {

using Found = std::tuple<ObstacleKind, std::vector<std::pair<int, int>>, int>;

TEST(ObstaclesTest, EachPairOnceFromItsFirstGivenRoomsFirst)
{
    struct Case {
        const char* what;
        std::vector<std::string> rooms, givens;
        // The number is the given for the three kinds about givens, but the count of cells for
        // RoomTooLarge, 15 in the last case.
        std::vector<Found> found;
    };
    // Two equal givens are too close when their distance is at most their number: the 3s in
    // columns 1 and 3 are 2 apart and reported, the 1s in columns 1 and 3 are not.
    const std::vector<Case> cases{
        {"none", {"aab"}, {"2.1"}, {}},
        {"a number given twice in a room", {"aaa"}, {"1.1"}, {{ObstacleKind::RepeatedGiven, {{1, 1}, {1, 3}}, 1}}},
        {"equal givens side by side in two rooms", {"ab"}, {"11"},
         {{ObstacleKind::GivensTooClose, {{1, 1}, {1, 2}}, 1}}},
        {"a given larger than its room", {"aab"}, {"3.."}, {{ObstacleKind::GivenTooLarge, {{1, 1}}, 3}}},
        {"every pair within reach, not only the nearest", {"abc", "abc", "abc"}, {"333", "...", "..."},
         {{ObstacleKind::GivensTooClose, {{1, 1}, {1, 2}}, 3},
          {ObstacleKind::GivensTooClose, {{1, 1}, {1, 3}}, 3},
          {ObstacleKind::GivensTooClose, {{1, 2}, {1, 3}}, 3}}},
        {"in one room and too close in its column", {"a", "a"}, {"1", "1"},
         {{ObstacleKind::RepeatedGiven, {{1, 1}, {2, 1}}, 1}, {ObstacleKind::GivensTooClose, {{1, 1}, {2, 1}}, 1}}},
        {"a room too large before its givens", {"aaaaaaaaaaaaaaa"}, {"1.1............"},
         {{ObstacleKind::RoomTooLarge,
           {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13},
            {1, 14}, {1, 15}},
           15},
          {ObstacleKind::RepeatedGiven, {{1, 1}, {1, 3}}, 1}}},
    };
    NullBoardObserver observer;
    for (const Case& c : cases) {
        auto board = MakeBoard(observer, c.rooms, c.givens);
        std::vector<Found> found;
        for (const Obstacle& obstacle : FindObstacles(*board)) {
            std::vector<std::pair<int, int>> cells;
            for (const CellPos& pos : obstacle.Cells)
                cells.emplace_back(pos.Row, pos.Col);
            found.emplace_back(obstacle.Kind, cells, obstacle.Number);
        }
        // Vector equality makes the order count too: in the column of two 1s, RepeatedGiven must
        // come before GivensTooClose.
        EXPECT_EQ(found, c.found) << c.what;
    }
}

}  // namespace
}  // namespace qv::test
