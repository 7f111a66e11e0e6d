#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Rotation.h"

namespace kerbside {

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

/// A point of view for one frame: a camera's, or the sun's.
struct View {
    View() = default;
    /// `projection` looks along +Z.
    View(Vec3 position, Quat rotation, const Mat4& projection);

    bool IsOrthographic() const { return eye.w == 0; }
    Vec3 Forward() const { return rotation * axis::forward; }
    /// To the box's nearest point.
    float DistanceTo(const Bounds& box) const {
        return Distance(position, box.ClosestPoint(position));
    }

    Vec3 position;
    Quat rotation;
    Mat4 viewProjection;
    Frustum frustum;
    /// Of what it shows: width over height.
    float aspect = 1;
    /// The position with w = 1 or, for parallel rays, the way back along them with w = 0.
    Vec4 eye;
};

}  // namespace kerbside
