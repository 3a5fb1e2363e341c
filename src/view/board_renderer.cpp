#include "view/board_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv {

namespace {

constexpr int ThinPen = 1;
constexpr int ThickPen = 5;
constexpr int FramePen = 3;

// The usual line widths hold from 10 pixels a unit (cells of 20); below, thick
// lines narrow with the cells, to no less than three times a thin one, so
// that a board fitted at a small zoom shows its rooms and not a black mass.
constexpr int NarrowestThick = 3;

// Node rows per band of vertical strokes.
constexpr int BandRows = 16;


// Marks smaller than this many pixels a place are not drawn at all.
constexpr int SmallestMarkPlace = 8;
constexpr int OutlinePen = 2;

TColor InkOf(CellHighlight highlight)
{
    switch (highlight) {
    case CellHighlight::Refusal: return RefusalInk;
    case CellHighlight::Wrong: return WrongInk;
    case CellHighlight::Hint: return HintInk;
    case CellHighlight::HintBasis: return HintBasisInk;
    case CellHighlight::None: break;
    }
    return clBlack;
}

// Whether pixels first..last lie strictly between the strokes of a pen
// with this nib along the lines at low and high.
bool Between(std::int64_t first, std::int64_t last, int low, int high, BoardRenderer::Nib nib)
{
    return first > std::int64_t(low) + nib.Last && last < std::int64_t(high) + nib.First;
}

BoardRenderer::Nib NibOf(int width)
{
    return {-(width / 2), width - 1 - width / 2};
}

TFontStyles NumberStyle(bool given)
{
    return given ? TFontStyles{fsBold, fsUnderline} : TFontStyles{};
}

}  // namespace

int BoardRenderer::Pen(int width) const
{
    return int(std::lround(width * ratio_));
}

int BoardRenderer::Thick() const
{
    return Pen(std::clamp(int(std::lround(surface_.Unit / ratio_)) / 2, NarrowestThick, ThickPen));
}

void BoardRenderer::DrawFrame()
{
    PaintFrame(true);
}

bool BoardRenderer::PaintFrame(bool columns)
{
    CheckBoardSize(board_.RowCount, board_.ColCount);
    const double rows = board_.RowCount;
    const double cols = board_.ColCount;
    const int thick = Thick();
    surface_.SetPenWidth(thick);
    surface_.SetPenColor(clBlack);
    surface_.SetBrushColor(BoardColor);
    const bool filled = surface_.FillCanvasAndRectangle(clOlive, -cols, cols, -rows, rows);
    surface_.SetPenWidth(Pen(ThinPen));
    for (int c = 1; c < board_.RowCount; ++c)
        surface_.DrawLine(-cols, 2 * c - rows, cols, 2 * c - rows);
    if (columns)
        StrokeThinColumns(0, 2 * board_.RowCount);
    surface_.SetPenWidth(std::min(Pen(FramePen), thick));
    surface_.SetPenColor(clBlack);
    surface_.DrawRectangle(-cols, cols, -rows, rows);
    return filled;
}

void BoardRenderer::DrawEdge(std::uint8_t i, std::uint8_t j)
{
    const double x = j - board_.ColCount;
    const double y = i - board_.RowCount;
    const bool vertical = i % 2 == 1;
    const double dx = vertical ? 0 : 1;
    const double dy = vertical ? 1 : 0;
    const int thick = Thick();
    surface_.SetPenColor(clWhite);
    surface_.SetPenWidth(thick);
    // A thick edge covers its white stroke pixel for pixel.
    if (board_.BoardGrid[i][j].Style != ThickLine)
        surface_.DrawLine(x - dx, y - dy, x + dx, y + dy);
    surface_.SetPenColor(clBlack);
    surface_.SetPenWidth(board_.BoardGrid[i][j].Style == ThinLine ? Pen(ThinPen) : thick);
    surface_.DrawLine(x - dx, y - dy, x + dx, y + dy);
}

void BoardRenderer::DrawCell(std::uint8_t i, std::uint8_t j)
{
    Refit();
    PaintCell(i, j, true);
}

bool BoardRenderer::PaintCell(std::uint8_t i, std::uint8_t j, bool fill, const NodePixels* nodes)
{
    const GridNode& node = board_.BoardGrid[i][j];
    const double x = j - board_.ColCount;
    const double y = i - board_.RowCount;
    TakeCellState(node);
    // Bounded by the cell's lines, so a line broken by an erasing stroke
    // cannot let the fill run into the neighbours and the background. A
    // fill from a centre beyond the raster fills nothing.
    const TPoint centre = NodePixel(i, j, nodes);
    if (fill && centre.X >= 0 && centre.Y >= 0 && centre.X < surface_.Width() && centre.Y < surface_.Height())
        surface_.FillAreaWithin(1, x, y, x - 1, x + 1, y - 1, y + 1);
    const int row = (i + 1) / 2;
    const int col = (j + 1) / 2;
    bool inside = true;
    if (node.Number > 0)
        inside = WriteNumber(i, j, centre, node.Number, !node.Editable, nodes);
    else if (marks_ != nullptr && !marks_->At(row, col).Empty())
        DrawMarks(marks_->At(row, col), board_.RoomTable[node.Room].CellCount, x, y);
    if (highlights_ != nullptr && highlights_->At(row, col) != CellHighlight::None)
        Outline(x, y, InkOf(highlights_->At(row, col)));
    return inside;
}

void BoardRenderer::TakeCellState(const GridNode& node)
{
    surface_.SetBrushColor(BoardColor);
    surface_.SetFontColor(NumberInk(node));
    surface_.SetFontStyle(NumberStyle(!node.Editable));
}

TColor BoardRenderer::NumberInk(const GridNode& node) const
{
    return node.Number == board_.CurrentNumber ? clRed : clBlue;
}

// Each number has its place in a square of 2, 3 or 4 places a side, the
// fewest that hold the numbers of the room, inside the cell's lines; a mark
// above the room's size, which a player may still set, widens the square
// rather than fall into the next cell.
void BoardRenderer::DrawMarks(NumberSet marks, int roomCells, double x, double y)
{
    const int highest = std::max(roomCells, int(std::bit_width(marks.Bits())) - 1);
    const int side = highest <= 4 ? 2 : highest <= 9 ? 3 : 4;
    const int unit = surface_.Unit;
    const double inner = 2.0 - double(Thick() + Pen(2)) / unit;
    const double step = inner / side;
    const int place = int(step * unit);
    if (place < Pen(SmallestMarkPlace))
        return;
    TCanvas& canvas = surface_.Canvas();
    const int size = canvas.FontSize();
    const TBrushStyle brush = canvas.BrushStyle();
    const std::string widest = side == 4 ? "14" : "8";
    canvas.SetFontSize(std::max(1, place * 5 / 8));
    while (canvas.FontSize() > 1 && canvas.TextExtent(widest).cx > place)
        canvas.SetFontSize(canvas.FontSize() - 1);
    canvas.SetBrushStyle(bsClear);
    surface_.SetFontColor(MarkInk);
    surface_.SetFontStyle({});
    for (int k = 1; k <= MaxNumber; ++k)
        if (marks.Contains(unsigned(k)))
            surface_.WriteTextBeside(x - inner / 2 + step * ((k - 1) % side + 0.5),
                                     y - inner / 2 + step * ((k - 1) / side + 0.5), 0, 0, std::to_string(k));
    canvas.SetBrushStyle(brush);
    canvas.SetFontSize(size);
}

// Clear of the cell's lines, so that the next fill of the cell takes it away.
void BoardRenderer::Outline(double x, double y, TColor colour)
{
    const int unit = surface_.Unit;
    const double inset = double(Thick()) / unit;
    if (inset >= 0.75)
        return;
    const int width = surface_.Canvas().PenWidth();
    surface_.SetPenColor(colour);
    surface_.SetPenWidth(Pen(OutlinePen));
    surface_.DrawRectangle(x - 1 + inset, x + 1 - inset, y - 1 + inset, y + 1 - inset);
    surface_.SetPenColor(clBlack);
    surface_.SetPenWidth(width);
}

TPoint BoardRenderer::NodePixel(int i, int j, const NodePixels* nodes) const
{
    if (nodes != nullptr)
        return {nodes->X[std::size_t(j)], nodes->Y[std::size_t(i)]};
    return surface_.WorldToPixel(j - board_.ColCount, i - board_.RowCount);
}

// A number too large for its cell at the surface's font size is written
// smaller, so that its box never covers the lines around the cell.
bool BoardRenderer::WriteNumber(int i, int j, TPoint centre, int number, bool given, const NodePixels* nodes)
{
    const TextBox& text = fitting_.Texts[given][std::size_t(number)];
    // The box as WriteText centres it; beyond the raster it draws nothing.
    const std::int64_t left = std::int64_t(centre.X) - text.Width / 2;
    const std::int64_t top = std::int64_t(centre.Y) - text.Height / 2;
    if (left + text.Width < 0 || left >= surface_.Width() || top + text.Height < 0 || top >= surface_.Height())
        return true;
    surface_.Canvas().TextOut(std::int32_t(left), std::int32_t(top), text);
    const TPoint corner = NodePixel(i - 1, j - 1, nodes);
    const TPoint opposite = NodePixel(i + 1, j + 1, nodes);
    return left > std::min(corner.X, opposite.X) && left + text.Width <= std::max(corner.X, opposite.X) &&
           top > std::min(corner.Y, opposite.Y) && top + text.Height <= std::max(corner.Y, opposite.Y);
}

void BoardRenderer::Refit()
{
    TCanvas& canvas = surface_.Canvas();
    const int room = 2 * surface_.Unit - Thick();
    const int size = canvas.FontSize();
    if (room == fitting_.Room && size == fitting_.Size && canvas.FontPitch() == fitting_.Pitch)
        return;
    fitting_ = {room, size, canvas.FontPitch(), {}};
    const TFontStyles style = canvas.FontStyle();
    for (const bool given : {false, true}) {
        canvas.SetFontStyle(NumberStyle(given));
        for (int number = 1; number <= MaxNumber; ++number) {
            const std::string text = std::to_string(number);
            const auto fits = [&] {
                const TSize box = canvas.TextExtent(text);
                return box.cx <= room && box.cy <= room;
            };
            for (int fitted = size; fitted > 1 && !fits();)
                canvas.SetFontSize(--fitted);
            fitting_.Texts[given][std::size_t(number)] = canvas.LaidOut(text);
            canvas.SetFontSize(size);
        }
    }
    canvas.SetFontStyle(style);
}

bool BoardRenderer::RowShows(int i, int reach)
{
    const double y = i - board_.RowCount;
    const double cols = board_.ColCount;
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = left;
    int bottom = right;
    for (const double wx : {-cols - 1, cols + 1}) {
        for (const double wy : {y - 1, y + 1}) {
            const TPoint p = surface_.WorldToPixel(wx, wy);
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
    }
    return std::int64_t(right) + reach >= 0 && std::int64_t(left) - reach < surface_.Width() &&
           std::int64_t(bottom) + reach >= 0 && std::int64_t(top) - reach < surface_.Height();
}

void BoardRenderer::StrokeRow(int i, int j1, int j2)
{
    const double y = i - board_.RowCount;
    surface_.SetPenColor(clBlack);
    surface_.SetPenWidth(Thick());
    surface_.DrawLine(j1 - 1 - board_.ColCount, y, j2 + 1 - board_.ColCount, y);
}

bool BoardRenderer::Upright() const
{
    return surface_.Axes[0][1] == 0 && surface_.Axes[1][0] == 0;
}

void BoardRenderer::StrokeThinColumns(int top, int bottom)
{
    TCanvas& canvas = surface_.Canvas();
    const int width = canvas.PenWidth();
    const TColor colour = canvas.PenColor();
    surface_.SetPenColor(clBlack);
    surface_.SetPenWidth(Pen(ThinPen));
    for (int d = 1; d < board_.ColCount; ++d) {
        const double x = 2 * d - board_.ColCount;
        surface_.DrawLine(x, top - board_.RowCount, x, bottom - board_.RowCount);
    }
    surface_.SetPenWidth(width);
    surface_.SetPenColor(colour);
}

void BoardRenderer::StrokeColumns(EdgeSet& edges, int top, int bottom, const NodePixels& nodes)
{
    const int thick = Thick();
    // The pen is left as the thick strokes alone would leave it.
    TCanvas& canvas = surface_.Canvas();
    int endWidth = canvas.PenWidth();
    TColor endColour = canvas.PenColor();
    surface_.SetPenColor(clBlack);
    // A thin piece from a node to itself has no pixels.
    const auto stroke = [&](int width, int x, int from, int to) {
        if (width == Pen(ThinPen) && from == to)
            return;
        canvas.SetPenWidth(width);
        canvas.MoveTo(x, nodes.Y[std::size_t(from)]);
        canvas.LineTo(x, nodes.Y[std::size_t(to)]);
    };
    for (int j = 0; j <= 2 * board_.ColCount; j += 2) {
        const int x = nodes.X[std::size_t(j)];
        const bool inner = j > 0 && j < 2 * board_.ColCount;
        // A thick run covers the thin line along it, its end nodes included,
        // and a thin piece leaves out only its last pixel, so the thin line
        // in pieces between the runs has the pixels of the whole one.
        int uncovered = top;
        for (int i = top + 1; i < bottom; i += 2) {
            if (!edges[std::size_t(i)][std::size_t(j)])
                continue;
            int last = i;
            while (last + 2 < bottom && edges[std::size_t(last + 2)][std::size_t(j)])
                last += 2;
            if (inner)
                stroke(Pen(ThinPen), x, uncovered, i - 1);
            stroke(thick, x, i - 1, last + 1);
            endWidth = thick;
            endColour = clBlack;
            uncovered = last + 1;
            i = last;
        }
        if (inner)
            stroke(Pen(ThinPen), x, uncovered, bottom);
    }
    surface_.SetPenWidth(endWidth);
    surface_.SetPenColor(endColour);
    for (int i = top + 1; i < bottom; i += 2)
        edges[std::size_t(i)].reset();
}

bool BoardRenderer::BareCell(int i, int j, Nib nib, const NodePixels& nodes, std::vector<TCanvas::Ink>& inks) const
{
    const GridNode& node = board_.BoardGrid[std::size_t(i)][std::size_t(j)];
    const int row = (i + 1) / 2;
    const int col = (j + 1) / 2;
    if (highlights_ != nullptr && highlights_->At(row, col) != CellHighlight::None)
        return false;
    if (node.Number == 0)
        return marks_ == nullptr || marks_->At(row, col).Empty();
    const TextBox& text = fitting_.Texts[!node.Editable][node.Number];
    const std::int64_t left = std::int64_t(nodes.X[std::size_t(j)]) - text.Width / 2;
    const std::int64_t top = std::int64_t(nodes.Y[std::size_t(i)]) - text.Height / 2;
    const auto [leftLine, rightLine] = std::minmax(nodes.X[std::size_t(j - 1)], nodes.X[std::size_t(j + 1)]);
    const auto [topLine, bottomLine] = std::minmax(nodes.Y[std::size_t(i - 1)], nodes.Y[std::size_t(i + 1)]);
    // Its box would be painted the board colour it already has.
    if (!Between(left, left + text.Width - 1, leftLine, rightLine, nib) ||
        !Between(top, top + text.Height - 1, topLine, bottomLine, nib))
        return false;
    if (left + text.Width > 0 && left < surface_.Width() && top + text.Height > 0 && top < surface_.Height())
        inks.push_back({std::int32_t(left), std::int32_t(top), &text, NumberInk(node)});
    return true;
}

bool BoardRenderer::NumberClearOfColumns(int i, int j, Nib nib, const NodePixels& nodes)
{
    const GridNode& node = board_.BoardGrid[std::size_t(i)][std::size_t(j)];
    if (node.Number == 0)
        return true;
    const int width = fitting_.Texts[!node.Editable][node.Number].Width;
    const std::int64_t left = std::int64_t(nodes.X[std::size_t(j)]) - width / 2;
    const auto [line, next] = std::minmax(nodes.X[std::size_t(j - 1)], nodes.X[std::size_t(j + 1)]);
    return Between(left, left + width - 1, line, next, nib);
}

// Right after the frame, a cell holds the board colour and black lines only,
// and thick edges add black only; so a cell's fill changes nothing as long
// as no number drawn before it has left its own cell.
//
// Every pass over the whole raster costs a trip to memory, so the vertical
// lines, thin and thick, are drawn a band of node rows at a time, right
// after the band's numbers, while its pixels are still at hand. That changes
// no pixel as long as no fill runs and no number reaches a vertical line's
// stroke: black strokes and numbers clear of them commute. Upright strokes
// that meet end to end cover exactly the pixels of one stroke from the first
// end to the last, since a round nib is widest across its centre row and a
// thin line leaves out only its last pixel; so the edges of a run on one
// line are drawn as one stroke, and lines in pieces as whole lines.
void BoardRenderer::DrawBoard()
{
    const bool upright = Upright();
    bool untouched = PaintFrame(!upright);
    Refit();
    // A node row of the board, its lines and its numbers all beyond the
    // raster, draws nothing; a large board mostly is such rows.
    const int thick = Thick();
    int reach = thick;
    for (int number = 1; number <= MaxNumber; ++number)
        for (const bool given : {false, true}) {
            const TextBox& text = fitting_.Texts[given][std::size_t(number)];
            reach = std::max({reach, text.Width, text.Height});
        }
    const Nib nib = NibOf(thick);
    bool deferring = upright;
    // Every node lies within the frame, whose corners have been worked out
    // without overflow; so have theirs.
    NodePixels nodes;
    if (upright) {
        for (int j = 0; j <= 2 * board_.ColCount; ++j)
            nodes.X[std::size_t(j)] = surface_.WorldToPixel(j - board_.ColCount, 0).X;
        for (int i = 0; i <= 2 * board_.RowCount; ++i)
            nodes.Y[std::size_t(i)] = surface_.WorldToPixel(0, i - board_.RowCount).Y;
    }
    // A plain cell whose number keeps clear of every line needs only the
    // number's ink, which goes with the rest of its row's at once.
    TCanvas& canvas = surface_.Canvas();
    std::vector<TCanvas::Ink> inks;
    inks.reserve(std::size_t(board_.ColCount));
    const GridNode* bare = nullptr;
    // Node row where the thin vertical lines not drawn yet start.
    int thinFrom = 0;
    EdgeSet deferred{};
    const auto flush = [&](int to) {
        StrokeColumns(deferred, thinFrom, to, nodes);
        thinFrom = to;
    };
    const int last = 2 * board_.RowCount;
    for (int i = 0; i <= last; ++i) {
        if (deferring && i > 0 && i % BandRows == 0)
            flush(i);
        if (!RowShows(i, reach + 1))
            continue;
        if (i % 2 == 0 && upright) {
            for (int j = 1; j <= 2 * board_.ColCount; j += 2) {
                if (board_.BoardGrid[std::size_t(i)][std::size_t(j)].Style != ThickLine)
                    continue;
                int end = j;
                while (end + 2 <= 2 * board_.ColCount &&
                       board_.BoardGrid[std::size_t(i)][std::size_t(end + 2)].Style == ThickLine)
                    end += 2;
                StrokeRow(i, j, end);
                j = end;
            }
            continue;
        }
        for (int j = 0; j <= 2 * board_.ColCount; ++j) {
            if ((i + j) % 2 == 1) {
                if (board_.BoardGrid[i][j].Style != ThickLine)
                    continue;
                if (deferring)
                    deferred[std::size_t(i)][std::size_t(j)] = true;
                else
                    DrawEdge(std::uint8_t(i), std::uint8_t(j));
            } else if (i % 2 == 1) {
                if (deferring && untouched && BareCell(i, j, nib, nodes, inks)) {
                    bare = &board_.BoardGrid[std::size_t(i)][std::size_t(j)];
                    continue;
                }
                canvas.DrawInks(inks);
                inks.clear();
                if (deferring && !(untouched && NumberClearOfColumns(i, j, nib, nodes))) {
                    flush(last);
                    deferring = false;
                }
                const NodePixels* known = upright ? &nodes : nullptr;
                untouched = PaintCell(std::uint8_t(i), std::uint8_t(j), !untouched, known) && untouched;
                bare = nullptr;
            }
        }
        canvas.DrawInks(inks);
        inks.clear();
    }
    if (deferring)
        flush(last);
    // The drawing state as painting the last cell would have left it.
    if (bare != nullptr)
        TakeCellState(*bare);
}

}  // namespace qv
