/*
 * Converts between world points, with the board centred on the origin and cells two units wide,
 * and cell or edge positions; lookups may land off the board, which IsCell and IsInnerEdge tell.
 */
#include "view/board_geometry.h"
#include "view/pixel_math.h"

#include <cmath>

namespace qv {

NodePos NearestEdgeNode(const Board& board, WorldPoint p)
{
    // Edge nodes sit at the centres of unit squares along the two diagonals.
    const double u = (p.X + p.Y + board.RowCount + board.ColCount) / 2;
    const double v = (p.X - p.Y - board.RowCount + board.ColCount) / 2;
    // Node (1, 2) has u = 1.5 and v = 0.5, so a = 1 and b = 0 give (1, 2) back; row + col is 2a +
    // 1, hence odd.
    const std::int64_t a = std::int64_t(std::floor(u));
    const std::int64_t b = std::int64_t(std::floor(v));
    return {CheckedInt32(a - b), CheckedInt32(a + b + 1)};
}

bool IsInnerEdge(const Board& board, NodePos edge)
{
    return edge.Row >= 1 && edge.Row <= 2 * board.RowCount - 1 && edge.Col >= 1 && edge.Col <= 2 * board.ColCount - 1;
}

NodePos CellAtPoint(const Board& board, WorldPoint p)
{
    return {RoundToInt32((board.RowCount + p.Y + 1) / 2), RoundToInt32((board.ColCount + p.X + 1) / 2)};
}

WorldPoint CellCentre(const Board& board, CellPos cell)
{
    return {2.0 * cell.Col - 1 - board.ColCount, 2.0 * cell.Row - 1 - board.RowCount};
}

bool IsCell(const Board& board, NodePos cell)
{
    return cell.Row >= 1 && cell.Row <= board.RowCount && cell.Col >= 1 && cell.Col <= board.ColCount;
}

}  // namespace qv
