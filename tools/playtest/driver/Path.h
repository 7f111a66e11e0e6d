#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace kerbside::playtest {

/// A place and a heading on the ground: x is world X, y is world Z.
struct GroundPose {
    Vec2 position{0};
    float heading = 0;  ///< Radians; 0 faces world Z and a right turn adds to it.

    Vec2 Forward() const;
    Vec2 Right() const;

    /// Where an arc ends. A negative distance backs up, a positive curvature steers right.
    GroundPose Advanced(float distance, float curvature = 0) const;
};

/// Brings an angle in radians into -pi to pi.
float WrapRadians(float angle);

/// What a driver must know of a vehicle, in metres from the middle of its rear axle.
struct Footprint {
    float front = 0;
    float back = 0;
    float halfWidth = 0;
    float turningRadius = 0;
};

struct PathPoint {
    GroundPose pose;      ///< Of the rear axle.
    float curvature = 0;  ///< 1 / metres.
};

/// A stretch that is driven in one gear.
struct Leg {
    std::vector<PathPoint> points;
    bool reverse = false;
};

using Manoeuvre = std::vector<Leg>;

}  // namespace kerbside::playtest
