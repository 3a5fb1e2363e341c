#include "model/board.h"

#include <algorithm>

namespace qv {

void Board::PushCell(int row, int col, std::uint16_t room)
{
    if (row < 1 || row > RowCount || col < 1 || col > ColCount)
        return;
    GridNode& cell = Cell(row, col);
    if (cell.Room != 0)
        return;
    // Every cell is pushed at most once, so the stack never holds more than
    // 127 * 127 entries.
    FillStack[++FillCount] = {std::uint8_t(row), std::uint8_t(col)};
    cell.Room = room;
}

void Board::AnalyseRooms()
{
    for (int r = 1; r <= RowCount; ++r)
        for (int c = 1; c <= ColCount; ++c)
            Cell(r, c).Room = 0;

    std::uint16_t room = 0;
    std::uint16_t largestRoom = 0;
    FillCount = 0;
    for (int r = 1; r <= RowCount; ++r) {
        for (int c = 1; c <= ColCount; ++c) {
            if (Cell(r, c).Room != 0)
                continue;
            ++room;
            RoomRecord& record = RoomTable[room];
            PushCell(r, c, room);
            std::uint16_t cells = 0;
            record.Given = NumberSet();
            while (FillCount > 0) {
                ++cells;
                const CellPos p = FillStack[FillCount--];
                GridNode& cell = Cell(p.Row, p.Col);
                if (cell.Number > 0) {
                    cell.Editable = false;
                    record.Given += NumberSet::Of(cell.Number);
                }
                const int i = 2 * p.Row - 1;
                const int j = 2 * p.Col - 1;
                if (BoardGrid[i - 1][j].Style == 1)
                    PushCell(p.Row - 1, p.Col, room);
                if (BoardGrid[i + 1][j].Style == 1)
                    PushCell(p.Row + 1, p.Col, room);
                if (BoardGrid[i][j - 1].Style == 1)
                    PushCell(p.Row, p.Col - 1, room);
                if (BoardGrid[i][j + 1].Style == 1)
                    PushCell(p.Row, p.Col + 1, room);
            }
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
    for (int k = 1; k <= RoomCount; ++k)
        RoomTable[k].Missing = NumberSet::Range(RoomTable[k].CellCount) - RoomTable[k].Given;
}

}  // namespace qv
