#include "model/board_fixture.h"
#include "model/errors.h"
#include "platform/pixel_probe.h"
#include "model/pencil_marks.h"
#include "view/board_renderer.h"
#include "view/cell_highlights.h"
#include "view/my_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr TColor XorBlack = 0x00000003;

// A board surface as the window sets it up (world y downwards), 20 pixels a
// unit unless a test zooms, the font size following the unit: node (i, j) is
// pixel (OriginX + Unit (j - ColCount), OriginY + Unit (i - RowCount)).
class BoardRendererTest : public testing::Test {
protected:
    BoardRendererTest()
    {
        image.SetUnit(Unit);
        image.SetFontSize(Unit);
        image.ScaleAxes(1, -1);
    }

    void Use(std::unique_ptr<Board> b) { board = std::move(b); }

    TPoint NodePixel(int i, int j) const
    {
        return {image.OriginX + image.Unit * (j - board->ColCount), image.OriginY + image.Unit * (i - board->RowCount)};
    }
    // The inside of cell (r, c), lines excluded.
    TRect CellInside(int r, int c) const
    {
        const TPoint centre = NodePixel(2 * r - 1, 2 * c - 1);
        const int u = image.Unit;
        return {centre.X - u + 3, centre.Y - u + 3, centre.X + u - 2, centre.Y + u - 2};
    }
    int Count(const TRect& rect, TColor colour) const { return CountPixels(image.Canvas(), rect, colour); }
    TColor At(TPoint p, int dx = 0, int dy = 0) const { return image.Canvas().Pixel(p.X + dx, p.Y + dy); }
    BoardRenderer Renderer() { return BoardRenderer(*board, image); }

    static constexpr int Unit = 20;
    RecordingObserver observer;
    std::unique_ptr<Board> board = MakeExampleBoard(observer);
    TMyImage image{240, 200};
};

TEST_F(BoardRendererTest, FrameOfANewTenByTenBoard)
{
    board->SetSize(10, 10);
    board->ResetGrid();
    image.SetUnit(10);
    BoardRenderer renderer = Renderer();
    renderer.DrawFrame();
    // Board from pixel 20 to 220 across and 0 to 200 down; the frame 5 wide
    // around it, the grid every 20 pixels.
    const TCanvas& canvas = image.Canvas();
    EXPECT_EQ(canvas.Pixel(5, 100), clOlive);
    EXPECT_EQ(canvas.Pixel(235, 100), clOlive);
    EXPECT_EQ(canvas.Pixel(17, 100), clOlive);
    for (int x = 18; x <= 22; ++x)
        EXPECT_EQ(canvas.Pixel(x, 110), clBlack) << x;
    EXPECT_EQ(canvas.Pixel(23, 110), BoardColor);
    EXPECT_EQ(Count({23, 110, 218, 111}, clBlack), 9);  // across a row of cells: nine thin lines
    EXPECT_EQ(Count({30, 3, 31, 198}, clBlack), 9);     // down a column of cells
    EXPECT_EQ(canvas.Pixel(40, 110), clBlack);
    EXPECT_EQ(canvas.Pixel(39, 110), BoardColor);
    EXPECT_EQ(canvas.Pixel(41, 110), BoardColor);
    EXPECT_EQ(canvas.Pixel(30, 180), clBlack);
    EXPECT_EQ(Count(canvas.ClipRect(), XorBlack), 0);
    EXPECT_EQ(Count(canvas.ClipRect(), clRed) + Count(canvas.ClipRect(), clBlue), 0);
    EXPECT_EQ(canvas.PenColor(), clBlack);
    EXPECT_EQ(canvas.PenWidth(), 3);
    EXPECT_EQ(canvas.BrushColor(), BoardColor);
}

TEST_F(BoardRendererTest, BoardAreaIsFilledWhenItsCentreIsScrolledAway)
{
    image.SetOrigin(300, 100);   // the board runs from pixel 220 to 380 across, 240 wide
    Renderer().DrawFrame();
    EXPECT_EQ(At({230, 100}), BoardColor);
    EXPECT_EQ(At({236, 60}), BoardColor);
    EXPECT_EQ(At({210, 100}), clOlive);
    EXPECT_EQ(Count({0, 0, 240, 200}, XorBlack), 0);
}

TEST_F(BoardRendererTest, DrawBoardShowsRoomBordersThickAndOtherEdgesThin)
{
    Renderer().DrawBoard();
    const TPoint thick = NodePixel(1, 4);  // between cells (1, 2) and (1, 3), rooms a and b
    for (int d = -2; d <= 2; ++d)
        EXPECT_EQ(At(thick, d, 0), clBlack) << d;
    EXPECT_EQ(At(thick, -3, 0), BoardColor);
    EXPECT_EQ(At(thick, 3, 0), BoardColor);
    const TPoint thin = NodePixel(1, 2);  // between cells (1, 1) and (1, 2), both room a
    EXPECT_EQ(At(thin), clBlack);
    EXPECT_EQ(At(thin, -1, 0), BoardColor);
    EXPECT_EQ(At(thin, 1, 0), BoardColor);
    const TPoint frame = NodePixel(3, 0);  // left frame edge of row 2
    for (int d = -2; d <= 2; ++d)
        EXPECT_EQ(At(frame, d, 0), clBlack) << d;
    EXPECT_EQ(At(frame, -3, 0), clOlive);
    EXPECT_EQ(Count(image.Canvas().ClipRect(), XorBlack), 0);
    EXPECT_EQ(image.Canvas().PenColor(), clBlack);
}

// The example's givens are 2 in (1, 2), 4 in (2, 3) and 1 in (3, 1).
TEST_F(BoardRendererTest, CurrentNumberIsRedAndOthersBlue)
{
    board->CurrentNumber = 4;
    board->Cell(3, 4).Number = 4;  // entered by the player
    Renderer().DrawBoard();
    for (const CellPos red : {CellPos{2, 3}, CellPos{3, 4}}) {
        EXPECT_GT(Count(CellInside(red.Row, red.Col), clRed), 0) << int(red.Row) << "," << int(red.Col);
        EXPECT_EQ(Count(CellInside(red.Row, red.Col), clBlue), 0);
    }
    for (const CellPos blue : {CellPos{1, 2}, CellPos{3, 1}}) {
        EXPECT_GT(Count(CellInside(blue.Row, blue.Col), clBlue), 0) << int(blue.Row) << "," << int(blue.Col);
        EXPECT_EQ(Count(CellInside(blue.Row, blue.Col), clRed), 0);
    }
    EXPECT_EQ(Count(CellInside(1, 1), clRed) + Count(CellInside(1, 1), clBlue), 0);
}

// Given numbers are bold and underlined: the underline is a row of ink as
// wide as the text; a number the player entered has none.
TEST_F(BoardRendererTest, GivenNumbersAreUnderlined)
{
    board->Cell(2, 2).Number = 1;
    Renderer().DrawBoard();
    const auto widestRun = [this](const TRect& rect) {
        int widest = 0;
        for (int y = rect.Top; y < rect.Bottom; ++y)
            widest = std::max(widest, Count({rect.Left, y, rect.Right, y + 1}, clBlue));
        return widest;
    };
    const int given = widestRun(CellInside(3, 1));
    const int entered = widestRun(CellInside(2, 2));
    image.SetFontStyle({fsBold, fsUnderline});
    EXPECT_GE(given, image.Canvas().TextWidth("1") - 2);
    EXPECT_LT(entered, given);
}

TEST_F(BoardRendererTest, RemovedNumberLeavesOnlyTheBoardColour)
{
    board->Cell(2, 2).Number = 3;
    BoardRenderer renderer = Renderer();
    renderer.DrawBoard();
    ASSERT_GT(Count(CellInside(2, 2), clBlue), 0);
    board->Cell(2, 2).Number = 0;
    renderer.DrawCell(3, 3);
    const TRect inside = CellInside(2, 2);
    EXPECT_EQ(Count(inside, BoardColor), (inside.Right - inside.Left) * (inside.Bottom - inside.Top));
    EXPECT_EQ(At(NodePixel(3, 2)), clBlack);  // the lines around it stay
    EXPECT_EQ(At(NodePixel(2, 3)), clBlack);
}

// Shift+digit may mark any number, also one larger than the cell's room;
// every mark stays inside its cell whatever the room's size.
TEST_F(BoardRendererTest, MarksAboveTheRoomSizeStayInTheirCell)
{
    Use(MakeBoard(observer, {"ab", "cc"}));
    image.SetUnit(40);
    image.SetFontSize(40);
    PencilMarks marks;
    marks.Set(1, 1, NumberSet::Range(MaxNumber));
    marks.Set(2, 1, NumberSet::Of(9));
    BoardRenderer renderer = Renderer();
    renderer.SetPlayLayers(&marks, nullptr);
    renderer.DrawBoard();
    const int all = Count(image.Canvas().ClipRect(), MarkInk);
    EXPECT_GT(Count(CellInside(1, 1), MarkInk), 0);
    EXPECT_GT(Count(CellInside(2, 1), MarkInk), 0);
    EXPECT_EQ(Count(CellInside(1, 1), MarkInk) + Count(CellInside(2, 1), MarkInk), all);
}

TEST_F(BoardRendererTest, ThickToThinLeavesAWhiteBandUntilTheNextDrawBoard)
{
    BoardRenderer renderer = Renderer();
    renderer.DrawBoard();
    board->BoardGrid[1][4].Style = 1;
    renderer.DrawEdge(1, 4);
    const TPoint edge = NodePixel(1, 4);
    EXPECT_EQ(At(edge), clBlack);
    for (const int d : {-2, -1, 1, 2})
        EXPECT_EQ(At(edge, d, 0), clWhite) << d;
    EXPECT_EQ(image.Canvas().PenColor(), clBlack);
    renderer.DrawBoard();
    EXPECT_EQ(At(edge), clBlack);
    for (const int d : {-2, -1, 1, 2})
        EXPECT_EQ(At(edge, d, 0), BoardColor) << d;
}

TEST_F(BoardRendererTest, ThinToThickEdge)
{
    BoardRenderer renderer = Renderer();
    renderer.DrawBoard();
    board->BoardGrid[2][1].Style = 2;  // under cell (1, 1), drawn across
    renderer.DrawEdge(2, 1);
    const TPoint edge = NodePixel(2, 1);
    for (int d = -2; d <= 2; ++d)
        EXPECT_EQ(At(edge, 0, d), clBlack) << d;
    EXPECT_EQ(At(edge, 0, -3), BoardColor);
}

TEST_F(BoardRendererTest, NumberIsCentredOnTheCellCentre)
{
    Use(MakeBoard(observer, std::vector<std::string>(17, std::string(17, 'a'))));
    board->BoardGrid[1][1].Number = 7;
    image.SetUnit(10);
    image.SetFontSize(10);
    image.SetOrigin(200, 200);
    Renderer().DrawBoard();
    // Node (1, 1) is world (-16, -16), pixel (40, 40).
    EXPECT_EQ(NodePixel(1, 1), (TPoint{40, 40}));
    const int w = image.Canvas().TextWidth("7");
    const int h = image.Canvas().TextHeight("7");
    const TRect box{40 - w / 2, 40 - h / 2, 40 - w / 2 + w, 40 - h / 2 + h};
    const int ink = Count(image.Canvas().ClipRect(), clBlue);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(Count(box, clBlue), ink);
}

// At the zooms that fit the largest boards, thick lines narrow but stay
// thicker than thin ones, cells keep room inside, and numbers shrink so that
// their boxes cover no line; from 10 pixels a unit the usual widths hold.
TEST_F(BoardRendererTest, SmallZoomsShowRoomsAndKeepNumbersInTheirCells)
{
    Use(MakeBoard(observer, std::vector<std::string>(6, "abbcdd")));
    const auto numberEveryCell = [this](int k) {
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                board->Cell(r, c).Number = std::uint8_t(k);
                board->Cell(r, c).Editable = false;
            }
        }
    };
    struct Case {
        int unit, thick;
    };
    for (const Case z : {Case{3, 3}, Case{4, 3}, Case{5, 3}, Case{7, 3}, Case{9, 4}, Case{10, 5}, Case{16, 5}}) {
        image.SetUnit(z.unit);
        image.SetFontSize(z.unit);
        const TPoint thin = NodePixel(3, 4);     // between cells (2, 2) and (2, 3), both room b
        const TPoint thick = NodePixel(3, 6);    // between rooms b and c
        const TPoint walled = NodePixel(3, 7);   // cell (2, 4), room c, thick on both sides
        const auto blackAcross = [&](TPoint p, int from, int to) {
            return Count({p.X + from, p.Y, p.X + to, p.Y + 1}, clBlack);
        };
        numberEveryCell(0);
        Renderer().DrawBoard();
        const int lines = Count(image.Canvas().ClipRect(), clBlack);
        EXPECT_EQ(blackAcross(thick, 1 - z.unit, z.unit), z.thick) << z.unit;
        EXPECT_EQ(blackAcross(thin, 1 - z.unit, z.unit), 1) << z.unit;
        EXPECT_GE(2 * z.unit - blackAcross(walled, -z.unit, z.unit), z.unit) << z.unit;

        numberEveryCell(14);
        Renderer().DrawBoard();
        EXPECT_EQ(Count(image.Canvas().ClipRect(), clBlack), lines) << z.unit;
        EXPECT_GT(Count(image.Canvas().ClipRect(), clBlue), 0) << z.unit;
        EXPECT_EQ(image.Canvas().FontSize(), z.unit);
    }
}

TEST_F(BoardRendererTest, EmptyBoardSizeIsARangeErrorThatDrawsNothing)
{
    board->RowCount = 0;
    EXPECT_THROW(Renderer().DrawBoard(), RangeError);
    board->RowCount = 3;
    board->ColCount = 128;
    EXPECT_THROW(Renderer().DrawFrame(), RangeError);
    EXPECT_EQ(Count(image.Canvas().ClipRect(), clWhite), 240 * 200);
}

struct Zoom {
    int unit;
    int shiftX, shiftY;
    // Turns world lines away from pixel rows and columns.
    double shear = 0;
};

// DrawBoard against the frame, the thick edges and every cell drawn one by
// one: every pixel and the drawing state left behind.
void ExpectDrawBoardMatchesOneByOne(const Board& board, const Zoom& z, const PencilMarks* marks = nullptr,
                                    const CellHighlights* highlights = nullptr)
{
    std::array<TMyImage, 2> images{TMyImage(240, 200), TMyImage(240, 200)};
    for (TMyImage& surface : images) {
        surface.SetUnit(z.unit);
        surface.SetFontSize(z.unit);
        surface.ScaleAxes(1, -1);
        surface.Axes[0][1] = z.shear;
        surface.ShiftOrigin(z.shiftX, z.shiftY);
    }
    BoardRenderer whole(board, images[0]);
    whole.SetPlayLayers(marks, highlights);
    whole.DrawBoard();
    BoardRenderer oneByOne(board, images[1]);
    oneByOne.SetPlayLayers(marks, highlights);
    oneByOne.DrawFrame();
    for (int i = 0; i <= 2 * board.RowCount; ++i)
        for (int j = 0; j <= 2 * board.ColCount; ++j)
            if ((i + j) % 2 == 1 && board.BoardGrid[i][j].Style == 2)
                oneByOne.DrawEdge(std::uint8_t(i), std::uint8_t(j));
            else if (i % 2 == 1 && j % 2 == 1)
                oneByOne.DrawCell(std::uint8_t(i), std::uint8_t(j));
    const std::string where = "unit " + std::to_string(z.unit) + " shift " + std::to_string(z.shiftX) + " " +
                              std::to_string(z.shiftY) + " shear " + std::to_string(z.shear);
    EXPECT_EQ(FirstDifference(images[0].Canvas(), images[1].Canvas()), "") << where;
    const TCanvas& drawn = images[0].Canvas();
    const TCanvas& expected = images[1].Canvas();
    EXPECT_EQ(drawn.PenWidth(), expected.PenWidth()) << where;
    EXPECT_EQ(drawn.PenColor(), expected.PenColor()) << where;
    EXPECT_EQ(drawn.FontColor(), expected.FontColor()) << where;
}

// A full redraw leaves out the refill of cells it has not touched yet; its
// pixels must be those of the frame, the thick edges and every cell drawn
// one by one, also at zooms so small that numbers overflow their cells, with
// the board partly beyond the raster, and with so little of it in view that
// the board's own fill does not start and only the cells' fills paint it.
TEST_F(BoardRendererTest, DrawBoardMatchesItsPartsDrawnOneByOne)
{
    // Two digits in every cell: the widest texts, the first to overflow.
    for (int r = 1; r <= board->RowCount; ++r)
        for (int col = 1; col <= board->ColCount; ++col)
            board->Cell(r, col).Number = std::uint8_t(10 + (r + col) % 5);
    board->CurrentNumber = 12;
    for (const Zoom& z : {Zoom{20, 0, 0}, Zoom{20, -90, 40}, Zoom{40, 0, 0}, Zoom{7, 0, 0}, Zoom{4, 0, 0},
                          Zoom{3, 10, -5}, Zoom{2, 0, 0}, Zoom{1, 0, 0}, Zoom{2, 2 - 120 - 2 * board->ColCount, 0}})
        ExpectDrawBoardMatchesOneByOne(*board, z);
}

// Runs of thick edges on one line drawn as one stroke, and the vertical
// lines drawn a band of rows at a time after the numbers, on a board taller
// than a band, with rooms of every shape: frame borders on the raster's
// edges and beyond them, numbers that keep clear of the lines and one that
// does not, and lines that are not upright.
TEST_F(BoardRendererTest, DrawBoardInRunsAndBandsMatchesItsPartsDrawnOneByOne)
{
    Use(MakeBoard(observer, {"aabbbccdde", "aabbcccdde", "fagggchdde", "ffggihhhee", "fjjgiihkke", "fjjjiilkkm",
                             "nnjoollkkm", "nppoolqqmm", "nppoorrqqs", "tttuurrvss", "twwuuxvvvs", "twwyyxxzzs"}));
    for (int r = 1; r <= board->RowCount; ++r) {
        for (int c = 1; c <= board->ColCount; ++c) {
            board->Cell(r, c).Number = std::uint8_t(1 + (3 * r + c) % 9);
            board->Cell(r, c).Editable = (r + c) % 4 != 0;
        }
    }
    board->CurrentNumber = 5;
    const std::vector<Zoom> zooms{Zoom{4, 0, 0},      Zoom{10, 0, 0},      Zoom{10, -20, 0},    Zoom{10, 20, 0},
                                  Zoom{10, 0, 20},    Zoom{10, 0, -20},    Zoom{10, -21, 21},   Zoom{20, 100, 140},
                                  Zoom{20, -100, -140}, Zoom{7, 3, 0},     Zoom{10, 0, 0, 0.25}, Zoom{4, 0, 0, 0.25},
                                  Zoom{3, 0, 0},      Zoom{2, 0, 0},       Zoom{1, 0, 0}};
    for (const Zoom& z : zooms)
        ExpectDrawBoardMatchesOneByOne(*board, z);
    // The widest number halfway down overflows its cell at the smallest
    // zooms and stops the bands there.
    board->Cell(7, 4).Number = MaxNumber;
    for (const Zoom& z : zooms)
        ExpectDrawBoardMatchesOneByOne(*board, z);
}

// Pencil marks and outlines sit inside their cells, between the lines that a
// full redraw puts off; they must come out as drawing cell by cell makes them.
TEST_F(BoardRendererTest, DrawBoardWithMarksAndOutlinesMatchesItsPartsDrawnOneByOne)
{
    Use(MakeBoard(observer, {"aabbbccdde", "aabbcccdde", "fagggchdde", "ffggihhhee", "fjjgiihkke", "fjjjiilkkm",
                             "nnjoollkkm", "nppoolqqmm", "nppoorrqqs", "tttuurrvss", "twwuuxvvvs", "twwyyxxzzs"}));
    PencilMarks marks;
    CellHighlights highlights;
    for (int r = 1; r <= board->RowCount; ++r) {
        for (int c = 1; c <= board->ColCount; ++c) {
            const bool empty = (r + 2 * c) % 3 == 0;
            board->Cell(r, c).Number = empty ? 0 : std::uint8_t(1 + (3 * r + c) % 9);
            if (empty)
                marks.Set(r, c, NumberSet::Range(unsigned(1 + (r + c) % 9)));
            if ((r * c) % 5 == 0)
                highlights.Set(r, c, CellHighlight::Hint);
        }
    }
    for (const Zoom& z : {Zoom{40, 0, 0}, Zoom{20, -90, 40}, Zoom{10, 0, 0}, Zoom{4, 0, 0}})
        ExpectDrawBoardMatchesOneByOne(*board, z, &marks, &highlights);
}

}  // namespace
}  // namespace qv::test
