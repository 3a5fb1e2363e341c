/*
 * Draws a board as vector strokes and text, in an order that matters: background, thin grid, thick
 * borders, frame, then numbers, each over what came before. Positions are nodes half a cell apart,
 * where even indices are grid lines and odd ones the middles of cells and edges. Stroke widths and
 * text size are fractions of the cell, so a picture keeps its proportions at any size. LookOf
 * turns the palette into the colours and styles used.
 */
#include "view/paper_board.h"

#include "view/board_renderer.h"

#include <string>

namespace qv {

namespace {

// In cells. At 20-point cells: hairlines of half a point, borders of two.
constexpr double ThinWidth = 0.025;
constexpr double ThickWidth = 0.1;
// The stroke is centred on the board's edge, so half of it, FrameReach, lies outside.
constexpr double FrameWidth = 2 * FrameReach;
constexpr double NumberSize = 0.6;

constexpr TColor PaperGrey = 0x00595959;

struct Look {
    bool Filled;   // the board colour inside, the window's olive around
    TColor Given;
    TColor Entered;
    TFontStyles GivenStyle;
    TFontStyles EnteredStyle;
};

Look LookOf(Palette palette)
{
    // On screen both kinds of number are blue and only the style tells them apart; on paper colour
    // and weight both do.
    if (palette == Palette::Screen)
        return {true, clBlue, clBlue, {fsBold, fsUnderline}, {}};
    return {false, clBlack, PaperGrey, {fsBold}, {}};
}

}  // namespace

void DrawPicture(VectorCanvas& canvas, const BoardPicture& picture, PagePoint at, double cell, Palette palette)
{
    const Look look = LookOf(palette);
    const double width = picture.Cols * cell;
    const double height = picture.Rows * cell;
    // Takes the row index first. With cells of 20 points, node(1, 1) is 10 points right of and
    // below the corner, the centre of the first cell.
    const auto node = [&](int i, int j) { return PagePoint{at.X + j * cell / 2, at.Y + i * cell / 2}; };
    if (look.Filled)
        canvas.FillRect(at, {width, height}, BoardColor);

    // Inner lines only; the frame draws the outer ones.
    for (int r = 1; r < picture.Rows; ++r)
        canvas.Line(node(2 * r, 0), node(2 * r, 2 * picture.Cols), ThinWidth * cell, clBlack);
    for (int c = 1; c < picture.Cols; ++c)
        canvas.Line(node(0, 2 * c), node(2 * picture.Rows, 2 * c), ThinWidth * cell, clBlack);

    // Each run of borders along an inner line is one stroke, so that its
    // joints show no seams.
    const auto runs = [&](int lines, int edges, auto edgeAt, auto stroke) {
        for (int line = 1; line < lines; ++line) {
            for (int e = 1; e < 2 * edges; e += 2) {
                if (!edgeAt(2 * line, e))
                    continue;
                int last = e;
                // With four edges of which the third is not thick, edges 1 and 3 join into a
                // stroke from node 0 to 4, and edge 7 gives another from 6 to 8.
                while (last + 2 < 2 * edges && edgeAt(2 * line, last + 2))
                    last += 2;
                stroke(2 * line, e - 1, last + 1);
                // Resumes behind the run, which would otherwise be stroked again from its second
                // edge.
                e = last;
            }
        }
    };
    runs(picture.Rows, picture.Cols, [&](int i, int j) { return picture.ThickAt(i, j); },
         [&](int i, int from, int to) { canvas.Line(node(i, from), node(i, to), ThickWidth * cell, clBlack); });
    // The same walk for vertical lines: the line index is now the column, so both lambdas swap the
    // indices back.
    runs(picture.Cols, picture.Rows, [&](int j, int i) { return picture.ThickAt(i, j); },
         [&](int j, int from, int to) { canvas.Line(node(from, j), node(to, j), ThickWidth * cell, clBlack); });
    canvas.StrokeRect(at, {width, height}, FrameWidth * cell, clBlack);

    for (int r = 1; r <= picture.Rows; ++r) {
        for (int c = 1; c <= picture.Cols; ++c) {
            const PictureCell& number = picture.At(r, c);
            // 0 stands for an empty cell.
            if (number.Number == 0)
                continue;
            const VectorFont font{NumberSize * cell, number.Given ? look.GivenStyle : look.EnteredStyle, fpDefault};
            canvas.TextCentred(node(2 * r - 1, 2 * c - 1), std::to_string(number.Number), font,
                               number.Given ? look.Given : look.Entered);
        }
    }
}

PageSize PicturePage(const BoardPicture& picture, double cell)
{
    // Half a cell on each side: 9 x 9 cells of 20 points need 200 x 200.
    return {(picture.Cols + 1) * cell, (picture.Rows + 1) * cell};
}

void DrawPicturePage(VectorCanvas& canvas, const BoardPicture& picture, double cell, Palette palette)
{
    // Has to come before the board, which it would otherwise cover.
    if (LookOf(palette).Filled)
        canvas.FillRect({}, canvas.Page(), clOlive);
    DrawPicture(canvas, picture, {cell / 2, cell / 2}, cell, palette);
}

}  // namespace qv
