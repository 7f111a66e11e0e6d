/*
 * Turns headings and steady curvatures into positions on the ground plane, the geometry that
 * vehicle poses and paths rest on.
 */
#include "playtest/driver/Path.h"

#include <cmath>

namespace kerbside::playtest {

Vec2 GroundPose::Forward() const {
    return {std::sin(heading), std::cos(heading)};
}

Vec2 GroundPose::Right() const {
    return {std::cos(heading), -std::sin(heading)};
}

GroundPose GroundPose::Advanced(float distance, float curvature) const {
    if (curvature == 0) return {position + Forward() * distance, heading};
    GroundPose end{position, heading + distance * curvature};
    // The turning centre lies 1 / curvature along Right() from both poses. From the origin at
    // heading 0, curvature 0.1 over 15.7 m ends near (10, 10), facing +x.
    end.position += (Right() - end.Right()) / curvature;
    return end;
}

float WrapRadians(float angle) {
    return std::remainder(angle, 2 * pi);
}

}  // namespace kerbside::playtest
