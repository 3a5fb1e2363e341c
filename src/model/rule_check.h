#pragma once

#include "model/board.h"
#include "model/distance_walk.h"

#include <cstdint>

namespace qv {

// A rule that a number breaks where it stands.
enum class BrokenRule : std::uint8_t {
    RoomTooSmall,       // the number is larger than its room's cell count
    RoomHolds,          // another cell of its room holds the same number
    TooCloseInColumn,   // an equal k stands within k cells above or below
    TooCloseInRow,      // the same to the left or the right
};

// Where the rule check looks after a broken rule: on the same way
// (further in the room, or further in that direction; after a room too
// small, into the room), on to the next way, or nowhere.
enum class LookOn : std::uint8_t { SameWay, NextWay, Stop };

// Calls broken(rule, row, col) for every rule that a k at (row, col) breaks
// among `numbers`, with the cell that shows it: (row, col) itself for a room
// too small, then each other k of the room, then the k's within reach up,
// down, left and right, nearest first; broken returns where to look on.
//
// Numbers, with rows and columns from 1:
//   GridExtent Extent();  int At(row, col);  int RoomSize(row, col);
//   ForEachOtherInRoom(row, col, k, f): f(r, c) for each other cell of the
//   room holding k, until f returns false.
template <typename Numbers, typename Broken>
void ForEachBrokenRule(const Numbers& numbers, int row, int col, int k, Broken broken)
{
    LookOn next = LookOn::SameWay;
    const auto sameWay = [&](BrokenRule rule, int r, int c) { return (next = broken(rule, r, c)) == LookOn::SameWay; };
    if (k > numbers.RoomSize(row, col))
        sameWay(BrokenRule::RoomTooSmall, row, col);
    if (next == LookOn::SameWay)
        numbers.ForEachOtherInRoom(row, col, k, [&](int r, int c) { return sameWay(BrokenRule::RoomHolds, r, c); });
    for (const auto& [dr, dc] : DistanceDirections) {
        if (next == LookOn::Stop)
            return;
        const BrokenRule rule = dc == 0 ? BrokenRule::TooCloseInColumn : BrokenRule::TooCloseInRow;
        WalkDirection(numbers.Extent(), row, col, k, dr, dc,
                      [&](int r, int c) { return numbers.At(r, c) != k || sameWay(rule, r, c); });
    }
}

// Whether a k at (row, col) breaks any rule among `numbers`; the check
// stops at the first break.
template <typename Numbers>
bool BreaksRules(const Numbers& numbers, int row, int col, int k)
{
    bool broken = false;
    ForEachBrokenRule(numbers, row, col, k, [&](BrokenRule, int, int) {
        broken = true;
        return LookOn::Stop;
    });
    return broken;
}

// The numbers on an analysed board, as the rule check reads them.
class BoardNumbers {
public:
    explicit BoardNumbers(const Board& board) : board_(board) {}

    GridExtent Extent() const { return ExtentOf(board_); }
    int At(int row, int col) const { return board_.Cell(row, col).Number; }
    int RoomSize(int row, int col) const { return RoomOf(row, col).CellCount; }

    template <typename F>
    void ForEachOtherInRoom(int row, int col, int k, F f) const
    {
        // A number the room misses is in none of its cells: no need to look.
        if (RoomOf(row, col).Missing.Contains(unsigned(k)))
            return;
        ForEachCellOfRoom(board_, row, col,
                          [&](int r, int c) { return (r == row && c == col) || At(r, c) != k || f(r, c); });
    }

private:
    const RoomRecord& RoomOf(int row, int col) const { return board_.RoomTable[board_.Cell(row, col).Room]; }

    const Board& board_;
};

}  // namespace qv
