/*
 * Keeps the matrices of a 3D view in step with its settings. A new direction or up vector rebuilds
 * Rotation and then the projection, while a new target or eye needs the projection alone. The
 * fields are public, so code that writes them directly must call BuildRotation or UpdateProjection
 * itself.
 */
#include "view/my_image3.h"

#include "platform/graphics_errors.h"

#include <cmath>

namespace qv {

namespace {

// Below this a length counts as zero; an eye in the view plane projects with
// huge but finite offsets instead of dividing by zero.
constexpr double Tiny = 1e-10;
constexpr double Huge = 1e20;

double Dot(const TMyImage3::Vector3& a, const TMyImage3::Vector3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

TMyImage3::TMyImage3(int width, int height) : TMyImage2(width, height)
{
    // Up is still zero during this call, so BuildRotation skips its last turn; SetUp then runs it
    // again in full.
    SetDirection(0, 0, 1);
    SetUp(0, 1, 0);
    SetTarget(0, 0, 0);
    SetEye(std::sqrt(3.0), 1, 6);
}

void TMyImage3::SetDirection(double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0)
        throw DivisionError("the view direction has length 0");
    Direction = {x / length, y / length, z / length};
    BuildRotation();
}

void TMyImage3::SetUp(double x, double y, double z)
{
    // Neither unit length nor a right angle to Direction is needed, as BuildRotation uses only the
    // part of Up that lies in the view plane.
    Up = {x, y, z};
    BuildRotation();
}

void TMyImage3::SetTarget(double x, double y, double z)
{
    Target = {x, y, z};
    UpdateProjection();
}

void TMyImage3::SetEye(double x, double y, double z)
{
    Eye = {x, y, z};
    UpdateProjection();
}

TMyImage3::Vector3 TMyImage3::ToView(double x, double y, double z) const
{
    const Vector3 offset{x - Target[0], y - Target[1], z - Target[2]};
    return {Dot(Rotation[0], offset), Dot(Rotation[1], offset), Dot(Rotation[2], offset)};
}

void TMyImage3::RotateRows(int p, int q, double c, double s)
{
    for (int k = 0; k < 3; ++k) {
        // Row q still needs the old row p, so the new one waits in t.
        const double t = c * Rotation[p][k] - s * Rotation[q][k];
        Rotation[q][k] = s * Rotation[p][k] + c * Rotation[q][k];
        Rotation[p][k] = t;
    }
}

void TMyImage3::BuildRotation()
{
    Rotation = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const double t = std::sqrt(Direction[1] * Direction[1] + Direction[2] * Direction[2]);
    // The first turn makes row v perpendicular to Direction, and the next makes row w equal to it.
    // A direction along the x axis has no y or z part to turn by.
    if (t > Tiny)
        RotateRows(1, 2, Direction[2] / t, Direction[1] / t);
    RotateRows(2, 0, t, -Direction[0]);
    const double u1 = Dot(Rotation[0], Up);
    const double u2 = Dot(Rotation[1], Up);
    const double r = std::sqrt(u1 * u1 + u2 * u2);
    // Turns about w until Up has no u part and points along positive v. An Up that is zero or
    // parallel to Direction leaves this turn out.
    if (r > Tiny)
        RotateRows(0, 1, u2 / r, u1 / r);
    UpdateProjection();
}

void TMyImage3::UpdateProjection()
{
    EyeView = ToView(Eye[0], Eye[1], Eye[2]);
    double a = Huge;
    double b = Huge;
    if (std::abs(EyeView[2]) >= Tiny) {
        a = EyeView[0] / EyeView[2];
        b = EyeView[1] / EyeView[2];
    }
    // A point (u, v, w) slides along the eye direction to (u - a * w, v - b * w). With the
    // constructor's view, a is about 0.289 and b about 0.167, so the z axis projects to (-0.289,
    // -0.167).
    for (int k = 0; k < 3; ++k)
        Projected[k] = {Rotation[0][k] - a * Rotation[2][k], Rotation[1][k] - b * Rotation[2][k]};
}

}  // namespace qv
