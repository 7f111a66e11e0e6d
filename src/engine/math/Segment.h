#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Bounds.h"

namespace kerbside {

/// Whether the segment from `from` to `to` passes through the box, or starts in it.
inline bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        if (std::abs(step) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float first = (box.min[axis] - from[axis]) / step;
        const float second = (box.max[axis] - from[axis]) / step;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace kerbside
