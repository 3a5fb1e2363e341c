#pragma once

#include "view/my_image2.h"

#include <array>

namespace qv {

// The set-up of a three-dimensional view over the world-coordinate image:
// a rotation into view coordinates (u, v, w) and the parallel projection of
// the world axes along the eye direction onto the plane w = 0.
class TMyImage3 : public TMyImage2 {
public:
    using Vector3 = std::array<double, 3>;

    // The image's creation, then direction (0, 0, 1), up (0, 1, 0), target
    // the origin and the eye at (sqrt 3, 1, 6).
    TMyImage3(int width, int height);

    // For each world axis, the (horizontal, vertical) offset one unit along it projects to.
    std::array<std::array<double, 2>, 3> Projected{};
    // Rows u, v, w; row w is the view direction.
    std::array<Vector3, 3> Rotation{};
    Vector3 Target{};
    Vector3 Eye{};
    Vector3 EyeView{};
    Vector3 Direction{};
    Vector3 Up{};

    // Throws DivisionError for the zero vector, before anything changes.
    void SetDirection(double x, double y, double z);
    void SetUp(double x, double y, double z);
    void SetTarget(double x, double y, double z);
    void SetEye(double x, double y, double z);
    Vector3 ToView(double x, double y, double z) const;
    void BuildRotation();
    void UpdateProjection();

private:
    void RotateRows(int p, int q, double c, double s);
};

}  // namespace qv
