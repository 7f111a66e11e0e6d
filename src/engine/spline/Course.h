#pragma once

#include <vector>

#include "engine/spline/Polyline.h"

namespace kerbside {

template <class T>
class TypeInfo;

/// A line written the way it is driven: straights and arcs, one after another.
struct Course {
    struct Leg {
        float line = 0;    ///< Metres straight on.
        float arc = 0;     ///< Or degrees to the right, at `radius`.
        float radius = 0;  ///< Metres.
        float rise = 0;    ///< Metres gained, starting and ending level.

        static void Describe(TypeInfo<Leg>& type);
    };

    Vec3 start;
    float heading = 0;  ///< Degrees of yaw at the start.
    std::vector<Leg> legs;

    static void Describe(TypeInfo<Course>& type);

    /// With a point at least every two metres, and closer in tight arcs.
    Polyline Trace() const;
};

}  // namespace kerbside
