/*
 * Decides whether two turned rectangles overlap by looking for a direction that separates them.
 */
#include "world/scenery/Footprint.h"

namespace kerbside {

namespace {

constexpr float leeway = 0.15f;

}  // namespace

std::array<Vec3, 9> Footprint::Outline() const {
    std::array<Vec3, 9> points;
    auto point = points.begin();
    for (const float x : {-halfSize.x, 0.0f, halfSize.x}) {
        for (const float z : {-halfSize.y, 0.0f, halfSize.y}) {
            *point++ = centre + rotation * Vec3(x, 0, z);
        }
    }
    return points;
}

bool Footprint::Overlaps(const Footprint& other) const {
    const Vec3 between = Flat(other.centre - centre);
    // If even the circles through the corners do not meet, the rectangles cannot.
    if (Length(between) > Length(halfSize) + Length(other.halfSize)) return false;
    for (const Quat& turn : {rotation, other.rotation}) {
        for (const Vec3& side : {turn * axis::right, turn * axis::forward}) {
            // One such direction is enough. With reaches of 2 and 3, centres more than 4.85 apart
            // count as separate, so a slight overlap is let pass.
            if (std::abs(Dot(between, side)) + leeway > Reach(side) + other.Reach(side))
                return false;
        }
    }
    return true;
}

float Footprint::Reach(Vec3 direction) const {
    // Absolute values pick the farthest corner without trying all four.
    const Vec3 local = glm::abs(Inverse(rotation) * direction);
    return local.x * halfSize.x + local.z * halfSize.y;
}

}  // namespace kerbside
