/*
 * Finds the rooms from the thin edges of the grid and prepares them for play. AnalyseRooms goes
 * through the cells in reading order, opens a new room at each one not yet claimed and lets
 * FillRoom spread from there. ResetPlay builds on the Editable flags, CellCount and Given it
 * leaves, so it has to come second.
 */
#include "model/board.h"
#include "model/room_fill.h"

#include <algorithm>

namespace qv {

namespace {

// FillStack from entry 1 upwards, as a stack the fill can use.
class FillStackOf {
public:
    explicit FillStackOf(Board& board) : board_(board) {}

    bool empty() const { return board_.FillCount == 0; }
    CellPos back() const { return board_.FillStack[board_.FillCount]; }
    // Every cell is pushed at most once, so the stack never holds more than
    // 127 * 127 entries.
    void push_back(CellPos p) { board_.FillStack[++board_.FillCount] = p; }
    void pop_back() { --board_.FillCount; }

private:
    Board& board_;
};

}  // namespace

void Board::AnalyseRooms()
{
    // Room 0 means unclaimed; a room left from an earlier analysis would make claim turn the cell
    // away.
    for (int r = 1; r <= RowCount; ++r)
        for (int c = 1; c <= ColCount; ++c)
            Cell(r, c).Room = 0;

    std::uint16_t room = 0;
    std::uint16_t largestRoom = 0;
    FillCount = 0;
    FillStackOf stack(*this);
    const auto claim = [&](int r, int c) {
        GridNode& cell = Cell(r, c);
        if (cell.Room != 0)
            return false;
        cell.Room = room;
        return true;
    };
    for (int r = 1; r <= RowCount; ++r) {
        for (int c = 1; c <= ColCount; ++c) {
            if (Cell(r, c).Room != 0)
                continue;
            ++room;
            RoomRecord& record = RoomTable[room];
            std::uint16_t cells = 0;
            record.Given = NumberSet();
            FillRoom(*this, {std::uint8_t(r), std::uint8_t(c)}, stack, claim, [&](int pr, int pc) {
                ++cells;
                GridNode& cell = Cell(pr, pc);
                if (cell.Number > 0) {
                    // Any number found becomes a given, so an analysis in the middle of play would
                    // fix the player's numbers as well.
                    cell.Editable = false;
                    record.Given += NumberSet::Of(cell.Number);
                }
            });
            record.CellCount = cells;
            largestRoom = std::max(largestRoom, cells);
        }
    }
    RoomCount = room;
    observer_->FillNumberList(largestRoom);
}

void Board::ResetPlay()
{
    for (int r = 1; r <= RowCount; ++r)
        for (int c = 1; c <= ColCount; ++c)
            if (Cell(r, c).Editable)
                Cell(r, c).Number = 0;
    // A room of 4 cells with a given 3 misses 1, 2 and 4. The player's numbers are already gone,
    // so the givens are all there is to subtract.
    for (int k = 1; k <= RoomCount; ++k)
        RoomTable[k].Missing = NumberSet::Range(RoomTable[k].CellCount) - RoomTable[k].Given;
}

}  // namespace qv
