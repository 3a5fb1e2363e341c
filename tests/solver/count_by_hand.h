#pragma once

#include "model/board.h"
#include "solver/puzzle.h"
#include "solver/random.h"

#include <cstddef>
#include <memory>

namespace qv::test {

// Every filling of the free cells, tried one cell after the other against
// the rules: slow, but plainly right.
inline std::size_t CountByHand(Board& board, int cell, std::size_t limit)
{
    const int cols = board.ColCount;
    if (cell == board.RowCount * cols) {
        for (int room = 1; room <= board.RoomCount; ++room)
            if (!board.RoomTable[room].Missing.Empty())
                return 0;
        return 1;
    }
    const int row = cell / cols + 1;
    const int col = cell % cols + 1;
    if (!board.Cell(row, col).Editable)
        return CountByHand(board, cell + 1, limit);
    std::size_t count = 0;
    for (int k = 1; k <= MaxNumber && count < limit; ++k) {
        board.MoveCount = 0;   // the log would fill up long before the tries end
        board.PlaceNumber(row, col, k);
        if (board.Cell(row, col).Number != k)
            continue;
        count += CountByHand(board, cell + 1, limit - count);
        board.PlaceNumber(row, col, 0);
    }
    return count;
}


// The model lets givens break the distance rule between themselves, which
// the count by hand then counts against.
inline bool GivensBreakTheDistanceRule(const Board& board)
{
    for (int r = 1; r <= board.RowCount; ++r) {
        for (int c = 1; c <= board.ColCount; ++c) {
            const int k = board.Cell(r, c).Number;
            for (int d = 1; k > 0 && d <= k; ++d)
                if ((c + d <= board.ColCount && board.Cell(r, c + d).Number == k) ||
                    (r + d <= board.RowCount && board.Cell(r + d, c).Number == k))
                    return true;
        }
    }
    return false;
}

// The board of `puzzle` (a numbered board) with some of its numbers kept as
// givens and a few of those changed, for a count by hand; none where the
// givens break the distance rule between themselves.
inline std::unique_ptr<Board> CountableBoard(Puzzle& puzzle, Random& random, BoardObserver& observer)
{
    for (std::uint8_t& given : puzzle.Givens)
        given = random.Below(4) > 0 ? 0 : random.Below(8) > 0 ? given : std::uint8_t(1 + random.Below(3));
    auto board = std::make_unique<Board>(observer);
    WritePuzzle(puzzle, *board);
    if (GivensBreakTheDistanceRule(*board))
        return nullptr;
    return board;
}

}  // namespace qv::test
