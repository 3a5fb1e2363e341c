#pragma once

#include "model/board.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// Keeps what the model asked of the window, in order.
class RecordingObserver : public BoardObserver {
public:
    std::vector<std::string> calls;
    bool undoEnabled = false;
    bool redoEnabled = false;

    void DrawCell(std::uint8_t i, std::uint8_t j) override
    {
        calls.push_back("DrawCell " + std::to_string(i) + " " + std::to_string(j));
    }
    void DrawBoard() override { calls.push_back("DrawBoard"); }
    void FillNumberList(std::uint16_t n) override { calls.push_back("FillNumberList " + std::to_string(n)); }
    void SetUndoEnabled(bool enabled) override
    {
        undoEnabled = enabled;
        calls.push_back(enabled ? "Undo on" : "Undo off");
    }
    void SetRedoEnabled(bool enabled) override { redoEnabled = enabled; }
};

inline NumberSet SetOf(std::initializer_list<unsigned> numbers)
{
    NumberSet set;
    for (unsigned k : numbers)
        set += NumberSet::Of(k);
    return set;
}

// A board drawn as rooms: one string per row, one letter per cell; cells of
// different letters are divided by a thick edge. Givens use the same shape,
// '.' for an empty cell and a hexadecimal digit for a given number.
inline std::unique_ptr<Board> MakeBoard(BoardObserver& observer, const std::vector<std::string>& rooms,
                                        const std::vector<std::string>& givens = {})
{
    auto board = std::make_unique<Board>(observer);
    const int rows = int(rooms.size());
    const int cols = int(rooms[0].size());
    board->SetSize(rows, cols);
    board->ResetGrid();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const char here = rooms[r - 1][c - 1];
            if (c < cols && rooms[r - 1][c] != here)
                board->BoardGrid[2 * r - 1][2 * c].Style = ThickLine;
            if (r < rows && rooms[r][c - 1] != here)
                board->BoardGrid[2 * r][2 * c - 1].Style = ThickLine;
            if (!givens.empty() && givens[r - 1][c - 1] != '.')
                board->Cell(r, c).Number = std::uint8_t(std::stoi(std::string(1, givens[r - 1][c - 1]), nullptr, 16));
        }
    }
    board->AnalyseRooms();
    board->ResetPlay();
    return board;
}

// The 3 x 4 board with five rooms and the givens 2, 4 and 1.
inline std::unique_ptr<Board> MakeExampleBoard(BoardObserver& observer)
{
    return MakeBoard(observer, {"aabb", "accb", "dcce"}, {".2..", "..4.", "1..."});
}

}  // namespace qv::test
