/*
 * Checks the three-dimensional set-up of the image: Rotation, EyeView and Projected, which follow
 * the direction, up vector, target and eye given to the setters. A world point is taken relative
 * to the target and turned by Rotation, whose rows are the u, v and w axes; Projected maps such an
 * offset to two coordinates along the line to the eye. The tests read these public fields after a
 * setter and compare them with matrices worked out by hand or with properties that a valid set-up
 * must have.
 */
#include "platform/graphics_errors.h"
#include "view/my_image.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::test {
namespace {

using Vector3 = TMyImage3::Vector3;
using Matrix3 = std::array<Vector3, 3>;

constexpr double Tolerance = 1e-12;
const Matrix3 Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], Tolerance) << what << "[" << k << "]";
}

void ExpectNear(const Matrix3& actual, const Matrix3& expected)
{
    for (int r = 0; r < 3; ++r)
        ExpectNear(actual[r], expected[r], "row");
}

// The invariants every setter keeps: a proper rotation that takes the
// direction to w and the up vector into the positive v half of the u = 0 plane.
void ExpectRotationInvariants(const TMyImage3& image)
{
    // Needs an up vector that is neither zero nor parallel to the direction; otherwise its v
    // component is 0 and the last check fails.
    const Matrix3& r = image.Rotation;
    // Rows of length 1 at right angles to each other. A mirror image passes this too, which is why
    // the determinant must also be 1 and not -1.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            EXPECT_NEAR(r[a][0] * r[b][0] + r[a][1] * r[b][1] + r[a][2] * r[b][2], a == b ? 1 : 0, Tolerance);
    const double det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                       r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                       r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
    EXPECT_NEAR(det, 1, Tolerance);
    const auto apply = [&](const Vector3& v) {
        return Vector3{r[0][0] * v[0] + r[0][1] * v[1] + r[0][2] * v[2], r[1][0] * v[0] + r[1][1] * v[1] + r[1][2] * v[2],
                       r[2][0] * v[0] + r[2][1] * v[1] + r[2][2] * v[2]};
    };
    ExpectNear(apply(image.Direction), {0, 0, 1}, "direction");
    const Vector3 up = apply(image.Up);
    EXPECT_NEAR(up[0], 0, Tolerance);
    EXPECT_GT(up[1], 0);
}

TEST(MyImage3Test, CreateRunsTheDefaultSetUp)
{
    const TMyImage image(10, 10);
    EXPECT_EQ(image.Unit, 60);  // the two-dimensional creation ran first
    ExpectNear(image.Rotation, Identity);
    ExpectNear(image.EyeView, {std::sqrt(3.0), 1, 6}, "eye view");
    EXPECT_NEAR(image.Projected[0][0], 1, Tolerance);
    EXPECT_NEAR(image.Projected[0][1], 0, Tolerance);
    EXPECT_NEAR(image.Projected[1][0], 0, Tolerance);
    EXPECT_NEAR(image.Projected[1][1], 1, Tolerance);
    // These entries are minus the eye's u and v divided by its w, here 6. The eye's own point then
    // projects to zero: sqrt(3) * 1 + 6 * (-sqrt(3) / 6) = 0.
    EXPECT_NEAR(image.Projected[2][0], -std::sqrt(3.0) / 6, Tolerance);
    EXPECT_NEAR(image.Projected[2][1], -1.0 / 6, Tolerance);
    ExpectRotationInvariants(image);
}

TEST(MyImage3Test, DirectionAlongXSkipsTheFirstTurn)
{
    TMyImage image(10, 10);
    image.SetDirection(1, 0, 0);
    // The last row is the direction and the middle one the up vector, already at right angles to
    // it. The first row is their cross product: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    ExpectNear(image.Rotation, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}});
    ExpectRotationInvariants(image);
}

TEST(MyImage3Test, DirectionIsNormalised)
{
    TMyImage image(10, 10);
    image.SetDirection(0, 0, 5);
    ExpectNear(image.Direction, {0, 0, 1}, "direction");
    // The length is 13, since 9 + 16 + 144 = 169.
    image.SetDirection(3, -4, 12);
    ExpectNear(image.Direction, {3.0 / 13, -4.0 / 13, 12.0 / 13}, "direction");
    ExpectRotationInvariants(image);
}

TEST(MyImage3Test, ZeroDirectionFailsAndKeepsTheOldOne)
{
    TMyImage image(10, 10);
    image.SetDirection(0, 1, 1);
    const Vector3 before = image.Direction;
    EXPECT_THROW(image.SetDirection(0, 0, 0), DivisionError);
    // Compared exactly: the failing call must not have stored a partly computed vector.
    EXPECT_EQ(image.Direction, before);
}

// An up vector along the direction cannot be turned to v: the rotation is
// the one that the direction alone gives.
TEST(MyImage3Test, UpAlongTheDirectionLeavesTheDirectionTurns)
{
    TMyImage image(10, 10);
    image.SetDirection(0, 3, 4);
    // A zero vector names no up direction, so the rotation left is that of the direction alone.
    // (0, 6, 8) below is twice (0, 3, 4) and must give the same matrix.
    image.SetUp(0, 0, 0);
    const Matrix3 directionOnly = image.Rotation;
    image.SetUp(0, 6, 8);
    ExpectNear(image.Rotation, directionOnly);
    ExpectNear(image.Rotation[2], {0, 0.6, 0.8}, "row w");
    // A usable up vector after the two unusable ones must bring the full invariants back.
    image.SetUp(1, 0, 0);
    ExpectRotationInvariants(image);
}

TEST(MyImage3Test, EyeAtTheTargetGivesHugeOffsetsAlongTheViewAxis)
{
    TMyImage image(10, 10);
    image.SetTarget(1, 2, 3);
    image.SetEye(1, 2, 3);
    ExpectNear(image.EyeView, {0, 0, 0}, "eye view");
    // With the eye's w at 0 the usual quotient would be 0 / 0; a fixed large value takes its place
    // and keeps NaN out of the matrix.
    EXPECT_EQ(image.Projected[2][0], -1e20);
    EXPECT_EQ(image.Projected[2][1], -1e20);
    EXPECT_EQ(image.Projected[0], (std::array<double, 2>{1, 0}));
    EXPECT_EQ(image.Projected[1], (std::array<double, 2>{0, 1}));
}

TEST(MyImage3Test, ToViewIsRelativeToTheTarget)
{
    TMyImage image(10, 10);
    image.SetTarget(1, 2, 3);
    ExpectNear(image.ToView(1, 2, 3), {0, 0, 0}, "target");
    image.SetDirection(1, 0, 0);
    ExpectNear(image.ToView(2, 2, 3), {0, 0, 1}, "one along the direction");
    ExpectNear(image.ToView(1, 3, 3), {0, 1, 0}, "one along up");
}

// The projection runs along the eye direction: the eye's own offset projects to nothing.
TEST(MyImage3Test, ProjectionFollowsTheEye)
{
    TMyImage image(10, 10);
    image.SetDirection(1, 2, 2);
    image.SetUp(0, 0, 1);
    image.SetTarget(0.5, -1, 2);
    image.SetEye(4, 1, -3);
    ExpectRotationInvariants(image);
    // The offset is (3.5, 2, -5), and its part along the direction is (3.5 + 4 - 10) / 3, about
    // -0.83. The eye thus has a negative w, and the projection must work there as well.
    const Vector3 offset{4 - 0.5, 1 - -1, -3 - 2};
    for (int axis = 0; axis < 2; ++axis) {
        double sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += offset[k] * image.Projected[k][axis];
        EXPECT_NEAR(sum, 0, 1e-9) << axis;
    }
}

}  // namespace
}  // namespace qv::test
