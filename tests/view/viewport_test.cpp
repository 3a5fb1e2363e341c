/*
 * Checks how the viewport turns keys, dragging, scrolling, zooming and resizing into a view
 * centre, and how that reaches the image, the scroll bars and the picture drawn. FakeControls
 * takes the window's place: it records which picture was asked for, and a change of the track bar
 * calls back into the viewport at once. Surface has to run first in a test, since it builds the
 * image and the viewport and links them with the controls. The board spans -cols to cols and -rows
 * to rows in world units, two to a cell, with y downwards.
 */
#include "model/board.h"
#include "view/viewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Track bar 3..40 and scroll bars that clamp, as the window's do.
class FakeControls : public ViewControls {
public:
    // Not owned. It must be set before the track bar's position changes, because that change calls
    // through it.
    Viewport* viewport = nullptr;
    int track = 20;
    int rows = 0, cols = 0, tate = 0, yoko = 0;
    std::vector<std::string> pictures;

    int TrackBarPosition() const override { return track; }
    void SetTrackBarPosition(int position) override
    {
        const int clamped = std::clamp(position, 3, 40);
        // A request that clamps to the current position makes no callback: asking for 50 at
        // position 40 does nothing. Code that needs the zoom applied cannot rely on the callback
        // alone.
        if (clamped == track)
            return;
        track = clamped;
        viewport->TrackBarUnitChange();
    }
    // Stores the limits only; a position outside a smaller range stays until SetScrollPositions is
    // next called. Before the first call both limits are 0, which forces the positions to 0.
    void SetScrollRanges(int r, int c) override
    {
        rows = r;
        cols = c;
    }
    int ScrollTatePosition() const override { return tate; }
    int ScrollYokoPosition() const override { return yoko; }
    void SetScrollPositions(int t, int y) override
    {
        tate = std::clamp(t, -rows, rows);
        yoko = std::clamp(y, -cols, cols);
    }
    void DrawFrame() override { pictures.push_back("frame"); }
    void DrawBoard() override { pictures.push_back("board"); }
};

class ViewportTest : public ::testing::Test {
protected:
    NullBoardObserver observer;
    std::unique_ptr<Board> board = std::make_unique<Board>(observer);
    std::unique_ptr<TMyImage2> image;
    FakeControls controls;
    // Declared last and so destroyed first, while the board, image and controls it was given still
    // exist.
    std::unique_ptr<Viewport> view;

    // The board surface as the window sets it up at start.
    void Surface(int width, int height, int rows, int cols)
    {
        // A further call replaces the image and the viewport but keeps the controls, so the track
        // bar's position carries over from one case to the next.
        board->SetSize(rows, cols);
        board->ResetGrid();
        image = std::make_unique<TMyImage2>(width, height);
        image->SetUnit(20);
        // Makes world y grow downwards: at unit 20, y = 1 lies 20 pixels below the origin.
        image->ScaleAxes(1, -1);
        view = std::make_unique<Viewport>(*board, *image, controls);
        controls.viewport = view.get();
        view->CentrePixel();
    }

    // The world point under the middle of the surface.
    WorldPoint Middle() const { return image->PixelToWorld(view->PixelCentre.X, view->PixelCentre.Y); }
};

TEST_F(ViewportTest, FitBoardChoosesTheZoomThatFits)
{
    struct Case {
        int width, height, rows, cols, zoom;
    };
    // The zoom is the smaller of width / (2 * cols + 2) and height / (2 * rows + 2), rounded down
    // and held to the track bar's range. 600 / 36 gives 16, 600 / 102 gives 5, and 100 / 130 gives
    // 0, which becomes 3.
    for (const Case& c : {Case{800, 600, 17, 17, 16}, Case{800, 600, 50, 64, 5}, Case{100, 80, 50, 64, 3}}) {
        Surface(c.width, c.height, c.rows, c.cols);
        view->FitBoard();
        EXPECT_EQ(image->Unit, c.zoom) << c.rows << " x " << c.cols;
        EXPECT_EQ(image->Canvas().FontSize(), c.zoom);
        EXPECT_EQ(controls.rows, c.rows);
        EXPECT_EQ(controls.cols, c.cols);
        EXPECT_EQ(controls.tate, 0);
        EXPECT_EQ(controls.yoko, 0);
        EXPECT_EQ(image->WorldToPixel(0, 0), view->PixelCentre);
    }
}

TEST_F(ViewportTest, FitBoardAtTheTrackBarsPositionStillAppliesZoomAndCentre)
{
    Surface(840, 840, 20, 20);   // 840 div 42 = 20, the track bar's start position
    image->SetOrigin(3, 7);
    // The track bar already stands at 20, so no callback comes and FitBoard must set unit, font
    // size and origin itself. The displaced origin and the different starting font size would show
    // it if it did not.
    view->FitBoard();
    EXPECT_EQ(image->Unit, 20);
    EXPECT_EQ(image->Canvas().FontSize(), 20);
    EXPECT_EQ(image->WorldToPixel(0, 0), view->PixelCentre);
    EXPECT_EQ(controls.pictures.back(), "board");
}

TEST_F(ViewportTest, ArrowKeysMoveOneCellAndDrawTheFrameUntilRelease)
{
    Surface(800, 600, 17, 17);
    view->FitBoard();
    controls.pictures.clear();
    view->FormKeyDown(ArrowKey::Left, {});
    EXPECT_DOUBLE_EQ(view->ViewCentre.X, -2);
    EXPECT_DOUBLE_EQ(view->ViewCentre.Y, 0);
    EXPECT_EQ(controls.yoko, -2);
    EXPECT_EQ(controls.pictures, std::vector<std::string>{"frame"});
    view->FormKeyUp();
    EXPECT_EQ(controls.pictures.back(), "board");
    EXPECT_FALSE(view->KeyPanned);
}

TEST_F(ViewportTest, ShiftMovesTenCellsAndStopsAtTheBoardsEdge)
{
    Surface(800, 600, 17, 17);
    view->FitBoard();
    view->PanTo(0, 15);
    // Ten cells are 20 units; 15 + 20 = 35 is cut to 17, the number of rows.
    view->FormKeyDown(ArrowKey::Down, TShiftState{ssShift});
    EXPECT_DOUBLE_EQ(view->ViewCentre.Y, 17);
    EXPECT_EQ(controls.tate, 17);
}

TEST_F(ViewportTest, OtherKeysLeaveTheView)
{
    Surface(800, 600, 17, 17);
    view->FitBoard();
    controls.pictures.clear();
    view->FormKeyDown(ArrowKey::None, TShiftState{ssShift});
    // No pan came before this release, so it must not draw the board either.
    view->FormKeyUp();
    EXPECT_DOUBLE_EQ(view->ViewCentre.X, 0);
    EXPECT_TRUE(controls.pictures.empty());
}

TEST_F(ViewportTest, CtrlDragMovesTheBoardWithThePointer)
{
    Surface(800, 600, 17, 17);
    image->SetOrigin(400, 300);
    view->SyncScrollBars();
    // The result tells whether the viewport took the event: not without Ctrl, and not for a move
    // after the button has been released.
    EXPECT_FALSE(view->DragMouseDown({}, 100, 100));
    ASSERT_TRUE(view->DragMouseDown(TShiftState{ssCtrl}, 100, 100));
    // 40 pixels to the right at unit 20 carry the board 2 units right, so the world x in the
    // middle goes from 0 to -2.
    EXPECT_TRUE(view->DragMouseMove(140, 100));
    EXPECT_DOUBLE_EQ(view->ViewCentre.X, -2);
    EXPECT_EQ(controls.pictures.back(), "frame");
    EXPECT_TRUE(view->DragMouseUp());
    EXPECT_EQ(controls.pictures.back(), "board");
    EXPECT_FALSE(view->DragMouseMove(200, 100));
}

TEST_F(ViewportTest, ScrollActsOnlyAtTheEndOfAScrollAction)
{
    Surface(800, 600, 17, 17);
    view->FitBoard();
    // Moves the bar without telling the viewport. The handler called below is named for the other
    // bar, yet it must read this position as well.
    controls.yoko = -17;
    view->ScrollBarTateScroll(ScrollCode::Position);
    EXPECT_DOUBLE_EQ(Middle().X, 0);
    view->ScrollBarTateScroll(scEndScroll);
    EXPECT_DOUBLE_EQ(Middle().X, -17);   // the left edge of the board in the middle
    EXPECT_DOUBLE_EQ(view->ViewCentre.X, -17);
}

TEST_F(ViewportTest, ZoomKeepsTheViewCentre)
{
    Surface(800, 600, 17, 17);
    view->FitBoard();
    view->PanTo(4, -6);
    // Going from 16 to 31 makes the fake call TrackBarUnitChange, which has to move the origin
    // along with the unit; with the old origin another world point would be in the middle.
    controls.SetTrackBarPosition(31);
    EXPECT_EQ(image->Unit, 31);
    EXPECT_EQ(image->Canvas().FontSize(), 31);
    EXPECT_DOUBLE_EQ(Middle().X, 4);
    EXPECT_DOUBLE_EQ(Middle().Y, -6);
}

// The world point under the pointer stays under it, to the pixel, also far
// off the middle and beyond the board; the track bar's limits stop the zoom.
TEST_F(ViewportTest, ZoomAroundKeepsThePointUnderThePointer)
{
    struct Case {
        TPoint pixel;
        int from, to, reached;
    };
    // Pixel x = 13 at zoom 16 is world -387 / 16 = -24.1875, beyond the board's edge at -17. At
    // zoom 40 the origin would have to be at 13 + 967.5 = 980.5, but it is a whole number, hence
    // the tolerance of one pixel below.
    for (const Case& c : {Case{{400, 300}, 16, 17, 17}, Case{{13, 590}, 16, 40, 40}, Case{{790, 7}, 16, 3, 3},
                          Case{{700, 100}, 10, 55, 40}, Case{{100, 500}, 30, -4, 3}}) {
        Surface(800, 600, 17, 17);
        view->FitBoard();
        controls.SetTrackBarPosition(c.from);
        const WorldPoint before = image->PixelToWorld(c.pixel.X, c.pixel.Y);
        view->ZoomAround(c.pixel, c.to);
        EXPECT_EQ(controls.track, c.reached) << c.to;
        EXPECT_EQ(image->Unit, c.reached) << c.to;
        const TPoint after = image->WorldToPixel(before.X, before.Y);
        EXPECT_LE(std::abs(after.X - c.pixel.X), 1) << c.to;
        EXPECT_LE(std::abs(after.Y - c.pixel.Y), 1) << c.to;
        EXPECT_EQ(controls.pictures.back(), "board");
    }
    // The last case left the zoom at 3. A request for 2 clamps to 3 again, and neither a redraw
    // nor a shift of the centre may follow.
    controls.pictures.clear();
    const WorldPoint centre = view->ViewCentre;
    view->ZoomAround({100, 100}, 2);
    EXPECT_TRUE(controls.pictures.empty()) << "at the smallest zoom already";
    EXPECT_DOUBLE_EQ(view->ViewCentre.X, centre.X);
}

TEST_F(ViewportTest, ResizeKeepsTheViewCentre)
{
    Surface(800, 600, 17, 17);
    view->FitBoard();
    view->PanTo(4, -6);
    image->SetSize(500, 401);
    view->FormResize();
    // 401 / 2 gives 200. With the unit still 16, the origin has to go to (250 - 64, 200 + 96) =
    // (186, 296) to hold (4, -6) in the new middle.
    EXPECT_EQ(view->PixelCentre, (TPoint{250, 200}));
    EXPECT_DOUBLE_EQ(Middle().X, 4);
    EXPECT_DOUBLE_EQ(Middle().Y, -6);
    EXPECT_EQ(controls.pictures.back(), "board");
}

}  // namespace
}  // namespace qv::test
