#pragma once

#include <cstddef>

#include "playtest/driver/Path.h"

namespace kerbside::playtest {

/// Keeps a vehicle's rear axle on a leg: tells how to steer and how fast to go.
class LegFollower {
public:
    struct Pace {
        float topSpeed;   ///< Metres a second.
        float cornering;  ///< Sideways acceleration, metres a second squared.
        float braking;    ///< Metres a second squared.
    };

    struct Advice {
        float curvature;  ///< To steer now.
        float speed;      ///< To hold now; never negative.
        float remaining;  ///< Metres to the end of the leg; negative once past it.
        float offset;     ///< Metres to the right of the leg.
    };

    /// The vehicle is to pass the leg's last point at `endSpeed`.
    LegFollower(Leg leg, const Pace& pace, float endSpeed);

    Advice Follow(const GroundPose& pose, float speed);

    bool IsReverse() const { return leg.reverse; }
    bool RollsOn() const { return endSpeed > 0; }

private:
    /// The first point at least `distance` along the leg, or the last one.
    std::size_t PointAt(float distance) const;

    Leg leg;
    float braking;
    float endSpeed;
    std::vector<float> distances;
    std::vector<float> speeds;
    std::size_t nearest = 0;
};

}  // namespace kerbside::playtest
