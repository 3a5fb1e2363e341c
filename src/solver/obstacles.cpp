/*
 * Lists what makes a puzzle unsolvable at sight, without any search, and puts each finding into
 * words. Rooms with too many cells come first, then the givens in reading order, each tested by
 * the rule check against the board of givens alone.
 */
#include "solver/obstacles.h"

#include "model/rule_check.h"
#include "solver/puzzle_numbers.h"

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
        // Number holds the room's size here but the given for the other kinds; Describe relies on
        // that.
        Obstacle& room = found.emplace_back(Obstacle{ObstacleKind::RoomTooLarge, {}, int(cells.size())});
        std::ranges::transform(cells, std::back_inserter(room.Cells), [&](int cell) { return puzzle.PosOf(cell); });
    }
    const PuzzleNumbers givens(puzzle, puzzle.Givens);
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const int k = puzzle.Givens[std::size_t(cell)];
        if (k == 0)
            continue;
        const CellPos pos = puzzle.PosOf(cell);
        ForEachBrokenRule(givens, pos.Row, pos.Col, k, [&](BrokenRule rule, int r, int c) {
            // Each pair once, from its first given.
            const CellPos other{std::uint8_t(r), std::uint8_t(c)};
            // Two clashing givens meet from both sides. With 3s at (2, 4) and (2, 6), only the
            // look from (2, 4) finds the other one later, so the pair is listed once.
            const bool later = r > pos.Row || (r == pos.Row && c > pos.Col);
            switch (rule) {
            // This concerns one given alone, so it is listed without asking which cell comes
            // later.
            case BrokenRule::RoomTooSmall:
                found.push_back({ObstacleKind::GivenTooLarge, {pos}, k});
                break;
            case BrokenRule::RoomHolds:
                if (later)
                    found.push_back({ObstacleKind::RepeatedGiven, {pos, other}, k});
                break;
            case BrokenRule::TooCloseInColumn:
            case BrokenRule::TooCloseInRow:
                if (later)
                    found.push_back({ObstacleKind::GivensTooClose, {pos, other}, k});
                break;
            }
            return LookOn::SameWay;
        });
    }
    return found;
}

std::vector<Obstacle> FindObstacles(const Board& board) { return FindObstacles(PuzzleOf(board)); }

std::string Describe(const Obstacle& obstacle)
{
    const std::string k = std::to_string(obstacle.Number);
    // The cells are indexed without a check: the two kinds about pairs need two cells, the others
    // at least one, as FindObstacles fills them.
    switch (obstacle.Kind) {
    case ObstacleKind::RoomTooLarge:
        return "the room at " + Text(obstacle.Cells.front()) + " has " + k +
               " cells, but a room can hold at most 14 numbers";
    case ObstacleKind::RepeatedGiven:
        return k + " is given twice in one room, at " + Text(obstacle.Cells[0]) + " and " + Text(obstacle.Cells[1]);
    case ObstacleKind::GivenTooLarge:
        return "the given " + k + " at " + Text(obstacle.Cells.front()) + " is larger than its room";
    case ObstacleKind::GivensTooClose:
        // For 3s at (2, 4) and (2, 6) this reads "the given 3s at (2, 4) and (2, 6) need at least
        // 3 cells between them"; only the number 1 takes the singular.
        return "the given " + k + "s at " + Text(obstacle.Cells[0]) + " and " + Text(obstacle.Cells[1]) +
               " need at least " + k + (obstacle.Number == 1 ? " cell" : " cells") + " between them";
    }
    return {};
}

}  // namespace qv
