#pragma once

#include "model/board.h"
#include "model/pencil_marks.h"
#include "platform/graphics_types.h"
#include "view/cell_highlights.h"
#include "view/my_image2.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// Board area, cell fill and the background of numbers.
inline constexpr TColor BoardColor = 0x00FFFFC0;
// Pencil marks, and the outlines of refused, wrong and hinted cells.
inline constexpr TColor MarkInk = 0x00707070;
inline constexpr TColor RefusalInk = 0x000080FF;
inline constexpr TColor WrongInk = 0x00FF00FF;
inline constexpr TColor HintInk = 0x0000A000;
inline constexpr TColor HintBasisInk = 0x00D08000;

// Draws a board on a surface whose world point (j - ColCount, i - RowCount)
// is node (i, j). Every operation leaves the pen black, which DrawCell's
// fill relies on to stop at the lines.
class BoardRenderer {
public:
    // Pixels a stroke of a pen covers either side of its line.
    struct Nib {
        int First = 0;
        int Last = 0;
    };

    // Pens and the widths that depend on the zoom are those of a surface
    // pixelRatio times finer than the window's pixels.
    BoardRenderer(const Board& board, TMyImage2& surface, double pixelRatio = 1)
        : board_(board), surface_(surface), ratio_(pixelRatio)
    {
    }

    // Background, empty board, thin grid and frame. RangeError for a board
    // side outside 1..127.
    void DrawFrame();
    // An edge node: erased with a white stroke, then drawn thin or thick.
    void DrawEdge(std::uint8_t i, std::uint8_t j);
    // A cell node: refilled from its centre, then its number, if any.
    void DrawCell(std::uint8_t i, std::uint8_t j);
    void DrawBoard();

    // While solving, empty cells show their pencil marks and cells may be
    // outlined; both are drawn by DrawCell.
    void SetPlayLayers(const PencilMarks* marks, const CellHighlights* highlights)
    {
        marks_ = marks;
        highlights_ = highlights;
    }

private:
    // The numbers, plain and given, each laid out at the font size that fits
    // its cell, for one font and one room.
    struct Fitting {
        int Room = -1;
        int Size = 0;
        TFontPitch Pitch = fpDefault;
        std::array<std::array<TextBox, MaxNumber + 1>, 2> Texts;
    };

    // DrawFrame, its thin vertical lines left out unless columns; true when
    // all of the board that shows has the board colour but for black lines.
    bool PaintFrame(bool columns);
    // DrawCell, whose fill may be left out when the cell's inside is known to
    // hold only the board colour and black lines; true when its number, if
    // any, stays inside the cell or does not show.
    //
    // Where world lines stay pixel rows and columns, a node's pixel is its
    // column's pixel column and its row's pixel row, worked out once.
    struct NodePixels {
        std::array<std::int32_t, 2 * MaxBoardSide + 1> X{};
        std::array<std::int32_t, 2 * MaxBoardSide + 1> Y{};
    };
    bool PaintCell(std::uint8_t i, std::uint8_t j, bool fill, const NodePixels* nodes = nullptr);
    // The brush and font that painting the cell of `node` sets and leaves.
    void TakeCellState(const GridNode& node);
    TColor NumberInk(const GridNode& node) const;
    TPoint NodePixel(int i, int j, const NodePixels* nodes) const;
    // The number centred on cell node (i, j), which is pixel centre.
    bool WriteNumber(int i, int j, TPoint centre, int number, bool given, const NodePixels* nodes);
    // Fitting a number takes several measurements and a board has thousands,
    // so all are fitted at once whenever the unit or the font has changed.
    void Refit();
    // Whether anything of node row i can show: the row's band of the board,
    // widened by reach pixels.
    bool RowShows(int i, int reach);
    void DrawMarks(NumberSet marks, int roomCells, double x, double y);
    void Outline(double x, double y, TColor colour);
    // Per node row and column, the vertical edges whose drawing is put off.
    using EdgeSet = std::array<std::bitset<2 * MaxBoardSide + 1>, 2 * MaxBoardSide + 1>;
    // A width in the window's pixels, in the surface's.
    int Pen(int width) const;
    // Room borders: as wide as the cells allow, up to ThickPen.
    int Thick() const;
    // Whether world lines stay pixel rows and columns.
    bool Upright() const;
    // A stroke of the thick pen along node row i from column j1 to j2.
    void StrokeRow(int i, int j1, int j2);
    // The thin vertical lines from node row top to bottom.
    void StrokeThinColumns(int top, int bottom);
    // The put-off edges between node rows top and bottom (even), runs on one
    // line as one stroke; they leave the set.
    void StrokeColumns(EdgeSet& edges, int top, int bottom, const NodePixels& nodes);
    // Whether cell node (i, j), as the frame left it, needs no drawing but
    // its number's ink, then added to inks if it shows.
    bool BareCell(int i, int j, Nib nib, const NodePixels& nodes, std::vector<TCanvas::Ink>& inks) const;
    // Whether the number of cell node (i, j), if any, keeps clear of every
    // vertical line's thick stroke.
    bool NumberClearOfColumns(int i, int j, Nib nib, const NodePixels& nodes);

    const Board& board_;
    TMyImage2& surface_;
    Fitting fitting_;
    double ratio_;
    const PencilMarks* marks_ = nullptr;
    const CellHighlights* highlights_ = nullptr;
};

}  // namespace qv
