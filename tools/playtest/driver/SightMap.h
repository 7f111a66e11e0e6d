#pragma once

#include <cstdint>
#include <unordered_map>

#include "playtest/driver/Eyes.h"
#include "playtest/driver/ObstacleMap.h"

namespace kerbside::playtest {

/// What a patch of ground looked like when it was last seen.
/// A vehicle that drives by itself is waited for rather than gone round.
enum class Surface : std::uint8_t { Unseen, Road, Pavement, Verge, Solid, Vehicle };

/// A driver's memory of the ground that it has seen: where the road runs, how far in from the
/// kerb, and where something stands. Each glance adds to it; seeing the ground again where
/// something stood forgets the thing, which has moved on.
class SightMap : public ObstacleMap::Ground {
public:
    struct Cell {
        Surface surface = Surface::Unseen;
        float depth = 0;        ///< Metres in from the nearest kerb, on the road.
        float kerbHeading = 0;  ///< Radians; the road lies to the left of the kerb's way.
    };

    void Take(const Glance& glance);
    Cell At(Vec2 place) const;

    /// The verge and whatever stands are in the way of a manoeuvre; what has not been seen is not.
    bool IsBlocked(Vec2 place) override;
    bool HasChanged(glm::ivec2 patch) override;

private:
    static constexpr float cellSize = 0.5f;

    struct Known {
        Cell cell;
        Surface ground = Surface::Unseen;  ///< Kept under something that stands there.
        float groundDepth = 0;
        float groundHeading = 0;
    };

    Known& Classify(glm::ivec2 at, const Sight& sight);
    void Touch(glm::ivec2 at);

    std::unordered_map<std::uint64_t, Known> cells;
    std::unordered_map<std::uint64_t, int> patchVersions;
    std::unordered_map<std::uint64_t, int> patchVersionsTold;
};

}  // namespace kerbside::playtest
