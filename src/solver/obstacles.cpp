#include "solver/obstacles.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {

std::string Text(const CellPos& pos) { return "(" + std::to_string(pos.Row) + ", " + std::to_string(pos.Col) + ")"; }

}  // namespace

std::vector<Obstacle> FindObstacles(const Puzzle& puzzle)
{
    std::vector<Obstacle> found;
    for (const std::vector<int>& cells : puzzle.Rooms) {
        if (cells.size() <= std::size_t(MaxNumber))
            continue;
        Obstacle& room = found.emplace_back(Obstacle{ObstacleKind::RoomTooLarge, {}, int(cells.size())});
        std::ranges::transform(cells, std::back_inserter(room.Cells), [&](int cell) { return puzzle.PosOf(cell); });
    }
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const int k = puzzle.Givens[cell];
        if (k == 0)
            continue;
        const std::vector<int>& room = puzzle.Rooms[puzzle.Room[cell]];
        if (k > int(room.size()))
            found.push_back({ObstacleKind::GivenTooLarge, {puzzle.PosOf(cell)}, k});
        const auto later = [&](int other) { return other > cell && puzzle.Givens[other] == k; };
        for (int other : room)
            if (later(other))
                found.push_back({ObstacleKind::RepeatedGiven, {puzzle.PosOf(cell), puzzle.PosOf(other)}, k});
        puzzle.ForEachInReach(cell, k, [&](int other) {
            if (later(other))
                found.push_back({ObstacleKind::GivensTooClose, {puzzle.PosOf(cell), puzzle.PosOf(other)}, k});
        });
    }
    return found;
}

std::vector<Obstacle> FindObstacles(const Board& board) { return FindObstacles(PuzzleOf(board)); }

std::string Describe(const Obstacle& obstacle)
{
    const std::string k = std::to_string(obstacle.Number);
    switch (obstacle.Kind) {
    case ObstacleKind::RoomTooLarge:
        return "the room at " + Text(obstacle.Cells.front()) + " has " + k +
               " cells, but a room can hold at most 14 numbers";
    case ObstacleKind::RepeatedGiven:
        return k + " is given twice in one room, at " + Text(obstacle.Cells[0]) + " and " + Text(obstacle.Cells[1]);
    case ObstacleKind::GivenTooLarge:
        return "the given " + k + " at " + Text(obstacle.Cells.front()) + " is larger than its room";
    case ObstacleKind::GivensTooClose:
        return "the given " + k + "s at " + Text(obstacle.Cells[0]) + " and " + Text(obstacle.Cells[1]) +
               " need at least " + k + (obstacle.Number == 1 ? " cell" : " cells") + " between them";
    }
    return {};
}

}  // namespace qv
