/*
 * Evaluates a sweep, holding the first value before its first point and the last value after its
 * last.
 */
#include "bake/sounds/Sweep.h"

#include <cmath>

namespace kerbside::bake::sounds {

float Sweep::At(float time) const {
    if (time <= points.front().time) return points.front().value;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& from = points[i - 1];
        const Point& to = points[i];
        if (time < to.time) {
            const float progress = (time - from.time) / (to.time - from.time);
            // Equal times give equal ratios: halfway from 100 to 400 is 200.
            return from.value * std::pow(to.value / from.value, progress);
        }
    }
    return points.back().value;
}

}  // namespace kerbside::bake::sounds
