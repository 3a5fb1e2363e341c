#pragma once

#include "model/board.h"
#include "view/my_image2.h"

#include <cstdint>

namespace qv {

struct NodePos {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    friend bool operator==(NodePos, NodePos) = default;
};

// The edge node whose diamond holds the world point; always an edge
// (row + col odd), however far from the board.
NodePos NearestEdgeNode(const Board& board, WorldPoint p);
bool IsInnerEdge(const Board& board, NodePos edge);

// The cell under the world point; a point on a line goes to the
// even-numbered side. May lie outside the board.
NodePos CellAtPoint(const Board& board, WorldPoint p);
// The world point at the centre of a cell; the cell spans one unit on
// every side of it.
WorldPoint CellCentre(const Board& board, CellPos cell);
bool IsCell(const Board& board, NodePos cell);

}  // namespace qv
