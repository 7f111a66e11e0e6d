/*
 * Evaluates a cubic between the two keys around x, with slopes worked out from the neighbouring
 * keys.
 */
#include "engine/math/Curve.h"

namespace kerbside {
namespace {

float Slope(Vec2 a, Vec2 b) {
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;
}

float Tangent(const std::vector<Vec2>& keys, size_t i) {
    if (i == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = Slope(keys[i], keys[i + 1]);
    // The harmonic mean stays near the gentler slope: 1 and 3 give 1.5. At a peak, dip or flat
    // stretch it is 0, which prevents overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, x, {}, [](Vec2 key) { return key.x; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;

    // Here keys[i - 1].x <= x < keys[i].x, so there are two keys and width is above 0.
    const auto i = static_cast<size_t>(next - keys.begin());
    const float width = keys[i].x - keys[i - 1].x;
    const float t = (x - keys[i - 1].x) / width;
    const float bend = Tangent(keys, i - 1) * (1 - t) - Tangent(keys, i) * t;
    return Lerp(keys[i - 1].y, keys[i].y, t * t * (3 - 2 * t)) + width * t * (1 - t) * bend;
}

}  // namespace kerbside
