#pragma once

#include <array>

#include "engine/math/Rotation.h"

namespace kerbside {

/// A turned rectangle on the ground.
struct Footprint {
    Vec3 centre;
    Vec2 halfSize;  ///< Along its own X and Z.
    Quat rotation;

    /// Its corners, the middles of its sides and its centre.
    std::array<Vec3, 9> Outline() const;
    /// Touching is not overlapping.
    bool Overlaps(const Footprint& other) const;

private:
    /// How far it reaches from its centre in a direction.
    float Reach(Vec3 direction) const;
};

}  // namespace kerbside
