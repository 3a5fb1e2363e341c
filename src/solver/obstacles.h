#pragma once

#include "model/board.h"
#include "solver/puzzle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// A plain reason why a board has no solution, found without solving.
enum class ObstacleKind : std::uint8_t {
    RoomTooLarge,     // a room of more than 14 cells; Cells: the whole room
    RepeatedGiven,    // one number given twice in a room; Cells: the two
    GivenTooLarge,    // a given above its room's cell count; Cells: the given
    GivensTooClose,   // equal givens k with fewer than k cells between; Cells: the two
};

struct Obstacle {
    ObstacleKind Kind = ObstacleKind::RoomTooLarge;
    std::vector<CellPos> Cells;   // rows and columns from 1, in reading order
    int Number = 0;               // the given concerned; for a room, its cell count
};

// Every obstacle of the puzzle, rooms first, then givens in reading order.
std::vector<Obstacle> FindObstacles(const Puzzle& puzzle);

// The same on an analysed board; empty when there are none, which does not
// mean the board has a solution.
std::vector<Obstacle> FindObstacles(const Board& board);

// One line of words, cells as "(row, column)".
std::string Describe(const Obstacle& obstacle);

}  // namespace qv
