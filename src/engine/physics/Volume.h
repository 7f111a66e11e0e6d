#pragma once

#include <optional>

#include "engine/math/Rotation.h"

namespace kerbside {

/// The space a collider fills: a box grown by a radius. A box has no radius, a sphere has no
/// extent, and a capsule has extent along its own Y axis only.
struct Volume {
    /// Where a ray meets the surface.
    struct Entry {
        float distance = 0;
        Vec3 normal;
    };

    /// How deep two volumes lie in each other, and the direction that frees the first soonest.
    struct Penetration {
        float depth = 0;
        Vec3 normal;
    };

    Vec3 centre;
    Quat rotation;
    Vec3 extent;  ///< Half the size of the box.
    float radius = 0;

    /// From the world into the frame with that origin and turn, and back.
    Volume RelativeTo(Vec3 origin, Quat turn) const {
        return {Inverse(turn) * (centre - origin), Inverse(turn) * rotation, extent, radius};
    }
    Volume PlacedAt(Vec3 origin, Quat turn) const {
        return {origin + turn * centre, turn * rotation, extent, radius};
    }

    /// Half the size of the smallest box along the world's axes that holds the volume.
    Vec3 Reach() const;

    /// The point of the box, without the radius, that lies nearest to a point.
    Vec3 NearestInCore(Vec3 point) const;

    /// None for a ray that misses, falls short or starts inside. `direction` has length 1.
    std::optional<Entry> Enter(Vec3 origin, Vec3 direction, float length) const;

    bool Overlaps(const Volume& other) const;

    /// For a sphere or a capsule only; the other volume can have any shape.
    std::optional<Penetration> Penetrate(const Volume& other) const;
};

}  // namespace kerbside
