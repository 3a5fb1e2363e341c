/*
 * Lays puzzles out as numbered pages. DrawBooklet takes the margins, footer and gaps off the page,
 * splits the rest into a grid of equal places and fills them row by row through DrawSlot. Solution
 * pages go through the same loop with the same slot arithmetic, so a solution sits where its
 * puzzle sat, a fixed number of pages earlier. Lengths are in points, with y growing downwards.
 */
#include "view/booklet.h"

#include "view/paper_board.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

namespace {

// An inch is 72 points or 25.4 mm, so the 210 mm of A4 become about 595.3 points.
constexpr double PointsPerMillimetre = 72 / 25.4;

// In points.
constexpr double Margin = 36;
constexpr double FooterHeight = 24;
constexpr double Gap = 18;
constexpr double CaptionHeight = 20;
constexpr double CaptionSize = 10;
constexpr double PageNumberSize = 9;
// Small puzzles are not blown up past cells of 1 cm.
constexpr double LargestCell = 28;

struct Grid {
    int Cols;
    int Rows;
};

Grid GridFor(int perPage)
{
    switch (perPage) {
    case 1: return {1, 1};
    case 2: return {1, 2};
    case 4: return {2, 2};
    case 6: return {2, 3};
    default: break;
    }
    throw std::invalid_argument("a booklet page holds 1, 2, 4 or 6 puzzles, not " + std::to_string(perPage));
}

// The board and its caption, centred in their place.
void DrawSlot(VectorCanvas& canvas, const BoardPicture& picture, const std::string& caption, PagePoint corner,
              PageSize place)
{
    // The frame's stroke sticks out on both sides, so a board of 9 columns needs 9.15 cells of
    // width.
    const double reach = 2 * FrameReach;
    const double cell = std::min({place.Width / (picture.Cols + reach),
                                  (place.Height - CaptionHeight) / (picture.Rows + reach), LargestCell});
    const double width = picture.Cols * cell;
    const double height = picture.Rows * cell;
    // Board and caption are centred as one block, hence the caption's height is taken off the free
    // space too.
    const PagePoint at{corner.X + (place.Width - width) / 2,
                       corner.Y + (place.Height - height - CaptionHeight) / 2};
    DrawPicture(canvas, picture, at, cell, Palette::Paper);
    // The baseline stays 4 points above the bottom of the caption strip, which leaves room for
    // descenders.
    canvas.TextOnBaseline({at.X + width / 2, at.Y + height + CaptionHeight - 4}, TextAlign::Centre, caption,
                          {CaptionSize, {}, fpVariable}, clBlack);
}

}  // namespace

PageSize PaperSize(Paper paper)
{
    switch (paper) {
    case Paper::Letter: return {612, 792};
    case Paper::B5: return {182 * PointsPerMillimetre, 257 * PointsPerMillimetre};
    case Paper::A4: break;
    }
    return {210 * PointsPerMillimetre, 297 * PointsPerMillimetre};
}

int BookletPageCount(std::size_t puzzles, const BookletLayout& layout)
{
    // Rounds up: 5 puzzles at 4 to a page give (5 + 3) / 4 = 2 pages, and no puzzles give 0.
    // PerPage must not be 0 here.
    const int pages = int((puzzles + std::size_t(layout.PerPage) - 1) / std::size_t(layout.PerPage));
    return layout.Solutions ? 2 * pages : pages;
}

void DrawBooklet(VectorCanvas& canvas, const std::vector<BookletPuzzle>& puzzles, const BookletLayout& layout)
{
    // Comes first because it rejects a bad PerPage before the page count divides by it and before
    // anything is drawn.
    const Grid grid = GridFor(layout.PerPage);
    const PageSize page = canvas.Page();
    // Gaps lie only between places: two columns on A4 are each (595.3 - 72 - 18) / 2, about 252.6
    // points wide.
    const PageSize place{(page.Width - 2 * Margin - (grid.Cols - 1) * Gap) / grid.Cols,
                         (page.Height - 2 * Margin - FooterHeight - (grid.Rows - 1) * Gap) / grid.Rows};
    const int pages = BookletPageCount(puzzles.size(), layout);
    const int puzzlePages = layout.Solutions ? pages / 2 : pages;
    for (int p = 0; p < pages; ++p) {
        // The first page is taken to be open already, so a new one is started only between pages.
        if (p > 0)
            canvas.NewPage();
        const bool solutions = p >= puzzlePages;
        // Solution pages count from the first puzzle again: with 5 puzzles at 4 to a page, page
        // index 3 starts at puzzle (3 - 2) * 4 = 4.
        const std::size_t first = std::size_t((p - (solutions ? puzzlePages : 0)) * layout.PerPage);
        for (std::size_t k = first; k < std::min(puzzles.size(), first + std::size_t(layout.PerPage)); ++k) {
            const int slot = int(k - first);
            // Slot 3 of a two-column grid lands in column 1, row 1, both counted from 0.
            const PagePoint corner{Margin + (slot % grid.Cols) * (place.Width + Gap),
                                   Margin + (slot / grid.Cols) * (place.Height + Gap)};
            const BookletPuzzle& puzzle = puzzles[k];
            if (solutions)
                DrawSlot(canvas, puzzle.Solution, puzzle.SolutionCaption, corner, place);
            else
                DrawSlot(canvas, puzzle.Puzzle, puzzle.Caption, corner, place);
        }
        if (pages > 1)
            canvas.TextOnBaseline({page.Width / 2, page.Height - Margin}, TextAlign::Centre, std::to_string(p + 1),
                                  {PageNumberSize, {}, fpVariable}, clBlack);
    }
}

}  // namespace qv
