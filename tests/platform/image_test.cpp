/*
 * Checks that resizing a TImage resizes its canvas with it, and that mouse calls on the image
 * reach whichever handlers are assigned, with button, shift state and coordinates unchanged.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {
namespace {

TEST(ImageTest, RasterFollowsTheControlSize)
{
    TImage image(40, 30);
    EXPECT_EQ(image.Canvas().Width(), 40);
    image.SetSize(50, 20);
    EXPECT_EQ(image.Width(), 50);
    EXPECT_EQ(image.Height(), 20);
    // The clip rectangle has to follow SetSize too, or drawing would still be cut at the old 40 x
    // 30.
    EXPECT_EQ(image.Canvas().ClipRect(), (TRect{0, 0, 50, 20}));
}

TEST(ImageTest, MouseEventsReachTheirHandlers)
{
    TImage image(10, 10);
    image.MouseDown(mbLeft, {ssCtrl}, 1, 2);  // no handler yet: ignored
    std::string log;
    image.OnMouseDown = [&](TMouseButton button, TShiftState shift, int x, int y) {
        log += "down " + std::to_string(button) + (shift.Contains(ssCtrl) ? " ctrl " : " ") + std::to_string(x) +
               "," + std::to_string(y) + ";";
    };
    image.OnMouseMove = [&](TShiftState shift, int x, int y) {
        log += std::string("move") + (shift.Contains(ssShift) ? " shift " : " ") + std::to_string(x) + "," +
               std::to_string(y) + ";";
    };
    image.OnMouseUp = [&](TMouseButton button, TShiftState, int x, int y) {
        log += "up " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y) + ";";
    };
    image.MouseDown(mbRight, {ssCtrl, ssLeft}, 3, -4);
    image.MouseMove({ssShift}, 5, 6);
    image.MouseUp(mbMiddle, {}, 7, 8);
    // One string holds all three calls, so their order is checked along with their arguments, and
    // -4 shows that negative coordinates pass through.
    EXPECT_EQ(log, "down 1 ctrl 3,-4;move shift 5,6;up 2 7,8;");
}

}  // namespace
}  // namespace qv::test
