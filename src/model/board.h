#pragma once

#include "model/board_observer.h"
#include "model/number_set.h"

#include <array>
#include <cstdint>

namespace qv {

// The values of GridNode::Style.
inline constexpr std::uint8_t CellNode = 0;
inline constexpr std::uint8_t ThinLine = 1;
inline constexpr std::uint8_t ThickLine = 2;

// Cells, edges and corners in doubled coordinates: cell (r, c) is node
// (2r-1, 2c-1); edges and corners lie between.
struct GridNode {
    std::uint8_t Style = CellNode;    // 0 cell, 1 thin line, 2 thick line
    std::uint16_t Room = 0;    // cells: 1..RoomCount, 0 before analysis
    std::uint8_t Number = 0;   // cells: 0..14, 0 empty
    bool Editable = true;      // cells: false for a given number
};

struct BoardSize {
    std::uint8_t Rows;
    std::uint8_t Cols;
};

inline constexpr int MaxBoardSide = 127;
inline constexpr int GridSide = 256;
inline constexpr int MaxNumber = 14;
inline constexpr std::array<BoardSize, 4> SizePresets{{{10, 10}, {17, 17}, {31, 45}, {50, 64}}};

// A room may have more cells than its numbers can fill (an unfinished board
// is one big room), so CellCount is as wide as the board can make it.
struct RoomRecord {
    std::uint16_t CellCount = 0;
    NumberSet Missing;
    NumberSet Given;
};

struct MoveEntry {
    std::uint8_t Row = 0;
    std::uint8_t Col = 0;
    std::uint8_t OldNumber = 0;
    std::uint8_t NewNumber = 0;
};

struct CellPos {
    std::uint8_t Row = 0;
    std::uint8_t Col = 0;
};

// RangeError unless both sides lie in 1..127.
void CheckBoardSize(int rows, int cols);

enum class Mode : std::uint8_t { Idle = 0, Edit = 1, Play = 2 };

inline constexpr int MoveLogCapacity = 65535;
inline constexpr int FillStackCapacity = 65535;

// The whole stored state of a puzzle and of the game on it, in fixed arrays:
// nothing is allocated per move, per analysis or per board.
class Board {
public:
    explicit Board(BoardObserver& observer) : observer_(&observer) {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void SetObserver(BoardObserver& observer) { observer_ = &observer; }

    // Grid
    std::array<std::array<GridNode, GridSide>, GridSide> BoardGrid{};
    std::uint8_t RowCount = 10;
    std::uint8_t ColCount = 10;

    GridNode& Cell(int row, int col) { return BoardGrid[2 * row - 1][2 * col - 1]; }
    const GridNode& Cell(int row, int col) const { return BoardGrid[2 * row - 1][2 * col - 1]; }

    // Throws RangeError for a side outside 1..127 before anything changes.
    void SetSize(int rows, int cols);
    void ResetGrid();

    // Rooms
    std::array<RoomRecord, 65536> RoomTable{};
    std::uint16_t RoomCount = 0;
    std::array<CellPos, FillStackCapacity + 1> FillStack{};
    std::uint16_t FillCount = 0;

    void AnalyseRooms();
    void ResetPlay();
    RoomRecord& RoomOf(int row, int col) { return RoomTable[Cell(row, col).Room]; }

    // Placement, log, undo
    Mode AppMode = Mode::Idle;
    std::uint8_t CurrentNumber = 0;
    std::array<MoveEntry, MoveLogCapacity + 1> MoveLog{};
    std::uint16_t MoveCount = 0;

    void PlaceNumber(int row, int col, int k);
    void SelectNumber(int k);
    bool IsSolved() const;
    void Undo();

private:
    // Applies a move under the current mode; true when the board changed.
    bool Apply(int row, int col, int k, MoveEntry& move);
    void RemoveNumber(int row, int col, int v);
    void PutNumber(int row, int col, int v);
    void CheckCell(int row, int col) const;

    BoardObserver* observer_;
};

}  // namespace qv
