#pragma once

#include "view/board_renderer.h"

#include <cstdint>
#include <memory>

namespace qv {

// The board as a screen shows it. At a device pixel ratio of 1 it is drawn
// on the view's image itself, pixel for pixel. Above 1 it is drawn on a
// raster of its own, ratio times the view's size, whose origin, unit, font
// and pens are the view's times the ratio, so that lines and digits are as
// sharp as the screen's own pixels allow while the view, the pointer and
// everything else keep working in the window's pixels.
class ScreenBoard {
public:
    ScreenBoard(const Board& board, TMyImage2& view) : board_(board), view_(view) { Renew(); }

    void SetPlayLayers(const PencilMarks* marks, const CellHighlights* highlights);
    // A new ratio starts a new raster, to be drawn whole.
    void SetPixelRatio(double ratio);
    double PixelRatio() const { return ratio_; }
    // The raster that shows the board: the view's own at ratio 1.
    const TCanvas& Shown() const { return dense_ ? dense_->Canvas() : view_.Canvas(); }

    void DrawFrame();
    void DrawEdge(std::uint8_t i, std::uint8_t j);
    void DrawCell(std::uint8_t i, std::uint8_t j);
    void DrawBoard();

private:
    void Renew();
    // The dense raster takes the view's size and transform, scaled.
    BoardRenderer& Follow();

    const Board& board_;
    TMyImage2& view_;
    double ratio_ = 1;
    std::unique_ptr<TMyImage2> dense_;
    std::unique_ptr<BoardRenderer> renderer_;
    const PencilMarks* marks_ = nullptr;
    const CellHighlights* highlights_ = nullptr;
};

}  // namespace qv
