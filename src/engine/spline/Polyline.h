#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace kerbside {

/// A line through points, measured along its length. Distances beyond an end give that end.
class Polyline {
public:
    /// How a point lies to the line, as seen from above.
    struct Bearing {
        Vec3 foot;        ///< The nearest point of the line.
        float along = 0;  ///< Of the foot.
        float side = 0;   ///< The distance from the foot, negative on the left.
    };

    /// Leaves out a point that repeats the last one.
    void Add(Vec3 point);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    Vec3 PointAt(float along) const;
    /// Of unit length, and half-way between the two sides at a corner.
    Vec3 DirectionAt(float along) const;
    /// Level, and of unit length. It turns gradually from one corner to the next.
    Vec3 RightAt(float along) const;
    Bearing BearingOf(Vec3 point) const;
    /// The distances of both ends of a stretch and of the points between them.
    std::vector<float> Stations(float from, float to) const;

    Polyline Reversed() const;
    /// With each point moved to the right by `offset` of its distance along the line.
    Polyline Shifted(const std::function<float(float)>& offset) const;
    /// Without the points that it can lose and still stay within `tolerance` of itself.
    Polyline Simplified(float tolerance) const;

private:
    /// The index of the point that ends the span at this distance; needs two points.
    size_t SpanEnd(float along) const;

    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace kerbside
