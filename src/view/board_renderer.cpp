#include "view/board_renderer.h"

#include <string>

namespace qv {

namespace {

constexpr int ThinPen = 1;
constexpr int ThickPen = 5;
constexpr int FramePen = 3;

}  // namespace

void BoardRenderer::DrawFrame()
{
    CheckBoardSize(board_.RowCount, board_.ColCount);
    const double rows = board_.RowCount;
    const double cols = board_.ColCount;
    surface_.FillCanvas(clOlive);
    surface_.SetPenWidth(ThickPen);
    surface_.SetPenColor(clBlack);
    surface_.SetBrushColor(BoardColor);
    surface_.FillRectangle(-cols, cols, -rows, rows);
    surface_.SetPenWidth(ThinPen);
    for (int c = 1; c < board_.RowCount; ++c)
        surface_.DrawLine(-cols, 2 * c - rows, cols, 2 * c - rows);
    for (int d = 1; d < board_.ColCount; ++d)
        surface_.DrawLine(2 * d - cols, -rows, 2 * d - cols, rows);
    surface_.SetPenWidth(FramePen);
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
    surface_.SetPenColor(clWhite);
    surface_.SetPenWidth(ThickPen);
    surface_.DrawLine(x - dx, y - dy, x + dx, y + dy);
    surface_.SetPenColor(clBlack);
    surface_.SetPenWidth(board_.BoardGrid[i][j].Style == 1 ? ThinPen : ThickPen);
    surface_.DrawLine(x - dx, y - dy, x + dx, y + dy);
}

void BoardRenderer::DrawCell(std::uint8_t i, std::uint8_t j)
{
    const GridNode& node = board_.BoardGrid[i][j];
    const double x = j - board_.ColCount;
    const double y = i - board_.RowCount;
    surface_.SetBrushColor(BoardColor);
    surface_.FillArea(1, x, y);
    surface_.SetFontColor(node.Number == board_.CurrentNumber ? clRed : clBlue);
    surface_.SetFontStyle(node.Editable ? TFontStyles{} : TFontStyles{fsBold, fsUnderline});
    if (node.Number > 0)
        surface_.WriteTextBeside(x, y, 0, 0, std::to_string(node.Number));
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
