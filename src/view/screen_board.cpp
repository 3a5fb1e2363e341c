/*
 * Draws a board on the view itself or, for a pixel ratio above 1, on a denser image of its own.
 * Each draw call goes through Follow, which first brings that image up to date with the view, so
 * changes to the view need no notice.
 */
#include "view/screen_board.h"

#include "view/pixel_math.h"

namespace qv {

void ScreenBoard::SetPlayLayers(const PencilMarks* marks, const CellHighlights* highlights)
{
    marks_ = marks;
    highlights_ = highlights;
    renderer_->SetPlayLayers(marks, highlights);
}

void ScreenBoard::SetPixelRatio(double ratio)
{
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    Renew();
}

void ScreenBoard::Renew()
{
    // The 1 x 1 size is provisional, as Follow resizes the image before each draw.
    dense_ = ratio_ > 1 ? std::make_unique<TMyImage2>(1, 1) : nullptr;
    renderer_ = std::make_unique<BoardRenderer>(board_, dense_ ? *dense_ : view_, ratio_);
    // A new renderer knows nothing of the layers, which is why they are kept here too.
    renderer_->SetPlayLayers(marks_, highlights_);
}

BoardRenderer& ScreenBoard::Follow()
{
    if (!dense_)
        return *renderer_;
    const auto scaled = [this](double pixels) { return RoundToInt32(pixels * ratio_); };
    // Each value is rounded by itself: at ratio 1.5 a Unit of 60 becomes 90. Axes are copied
    // unscaled because Unit already carries the ratio.
    dense_->SetSize(scaled(view_.Width()), scaled(view_.Height()));
    dense_->SetOrigin(scaled(view_.OriginX), scaled(view_.OriginY));
    dense_->SetUnit(scaled(view_.Unit));
    dense_->Axes = view_.Axes;
    dense_->SetFontSize(scaled(view_.Canvas().FontSize()));
    dense_->Canvas().SetFontPitch(view_.Canvas().FontPitch());
    return *renderer_;
}

void ScreenBoard::DrawFrame()
{
    Follow().DrawFrame();
}

void ScreenBoard::DrawEdge(std::uint8_t i, std::uint8_t j)
{
    Follow().DrawEdge(i, j);
}

void ScreenBoard::DrawCell(std::uint8_t i, std::uint8_t j)
{
    Follow().DrawCell(i, j);
}

void ScreenBoard::DrawBoard()
{
    Follow().DrawBoard();
}

}  // namespace qv
