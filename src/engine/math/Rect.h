/*
 * Holds a rectangle whose low edges belong to it and whose high edges do not, so neighbours share
 * no point.
 */
#pragma once

#include "engine/math/Vector.h"

namespace kerbside {

/// An upright rectangle, by two opposite corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    Rect Intersection(const Rect& other) const {
        // Rectangles that lie apart give inverted corners, which IsEmpty reports: x 0..10 with
        // 20..30 becomes 20..10.
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace kerbside
