#include "view/board_renderer.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

constexpr int ThinPen = 1;
constexpr int ThickPen = 5;
constexpr int FramePen = 3;

// The designed widths hold from 10 pixels a unit (cells of 20); below, thick
// lines narrow with the cells, to no less than three times a thin one, so
// that a board fitted at a small zoom shows its rooms and not a black mass.
constexpr int NarrowestThick = 3;

int ThickWidth(int unit)
{
    return std::clamp(unit / 2, NarrowestThick, ThickPen);
}

}  // namespace

void BoardRenderer::DrawFrame()
{
    CheckBoardSize(board_.RowCount, board_.ColCount);
    const double rows = board_.RowCount;
    const double cols = board_.ColCount;
    const int thick = ThickWidth(surface_.Unit);
    surface_.FillCanvas(clOlive);
    surface_.SetPenWidth(thick);
    surface_.SetPenColor(clBlack);
    surface_.SetBrushColor(BoardColor);
    surface_.FillRectangle(-cols, cols, -rows, rows);
    surface_.SetPenWidth(ThinPen);
    for (int c = 1; c < board_.RowCount; ++c)
        surface_.DrawLine(-cols, 2 * c - rows, cols, 2 * c - rows);
    for (int d = 1; d < board_.ColCount; ++d)
        surface_.DrawLine(2 * d - cols, -rows, 2 * d - cols, rows);
    surface_.SetPenWidth(std::min(FramePen, thick));
    surface_.SetPenColor(clBlack);
    surface_.DrawRectangle(-cols, cols, -rows, rows);
}

void BoardRenderer::DrawEdge(std::uint8_t i, std::uint8_t j)
{
    const double x = j - board_.ColCount;
    const double y = i - board_.RowCount;
    const bool vertical = i % 2 == 1;
    const double dx = vertical ? 0 : 1;
    const double dy = vertical ? 1 : 0;
    const int thick = ThickWidth(surface_.Unit);
    surface_.SetPenColor(clWhite);
    surface_.SetPenWidth(thick);
    surface_.DrawLine(x - dx, y - dy, x + dx, y + dy);
    surface_.SetPenColor(clBlack);
    surface_.SetPenWidth(board_.BoardGrid[i][j].Style == 1 ? ThinPen : thick);
    surface_.DrawLine(x - dx, y - dy, x + dx, y + dy);
}

void BoardRenderer::DrawCell(std::uint8_t i, std::uint8_t j)
{
    const GridNode& node = board_.BoardGrid[i][j];
    const double x = j - board_.ColCount;
    const double y = i - board_.RowCount;
    surface_.SetBrushColor(BoardColor);
    // Bounded by the cell's lines, so a line broken by an erasing stroke
    // cannot let the fill run into the neighbours and the background.
    surface_.FillAreaWithin(1, x, y, x - 1, x + 1, y - 1, y + 1);
    surface_.SetFontColor(node.Number == board_.CurrentNumber ? clRed : clBlue);
    surface_.SetFontStyle(node.Editable ? TFontStyles{} : TFontStyles{fsBold, fsUnderline});
    if (node.Number > 0)
        WriteNumber(x, y, std::to_string(node.Number));
}

// A number too large for its cell at the surface's font size is written
// smaller, so that its box never covers the lines around the cell.
void BoardRenderer::WriteNumber(double x, double y, const std::string& text)
{
    TCanvas& canvas = surface_.Canvas();
    const int room = 2 * surface_.Unit - ThickWidth(surface_.Unit);
    const int size = canvas.FontSize();
    const auto fits = [&] {
        const TSize box = canvas.TextExtent(text);
        return box.cx <= room && box.cy <= room;
    };
    for (int fitted = size; fitted > 1 && !fits();)
        canvas.SetFontSize(--fitted);
    surface_.WriteTextBeside(x, y, 0, 0, text);
    canvas.SetFontSize(size);
}

void BoardRenderer::DrawBoard()
{
    DrawFrame();
    for (int i = 0; i <= 2 * board_.RowCount; ++i) {
        for (int j = 0; j <= 2 * board_.ColCount; ++j) {
            if ((i + j) % 2 == 1) {
                if (board_.BoardGrid[i][j].Style == 2)
                    DrawEdge(std::uint8_t(i), std::uint8_t(j));
            } else if (i % 2 == 1) {
                DrawCell(std::uint8_t(i), std::uint8_t(j));
            }
        }
    }
}

}  // namespace qv
