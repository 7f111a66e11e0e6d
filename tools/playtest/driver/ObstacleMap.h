#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "playtest/driver/Path.h"

namespace kerbside::playtest {

/// The ground as free and blocked cells. Each cell is looked at once, when it is first needed.
class ObstacleMap {
public:
    /// Tells whether a place is blocked.
    using Probe = std::function<bool(Vec2)>;

    explicit ObstacleMap(Probe probe) : probe(std::move(probe)) {}
    ObstacleMap(const ObstacleMap&) = delete;

    /// Whether the vehicle's outline, grown by `clearance`, touches nothing.
    bool Fits(const Footprint& vehicle, const GroundPose& pose, float clearance);

private:
    static constexpr float cellSize = 0.25f;
    static constexpr int patchSide = 64;  ///< In cells.

    enum class Cell : std::uint8_t { Unknown, Free, Blocked };
    using Patch = std::array<std::array<Cell, patchSide>, patchSide>;
    using Patches = std::map<std::pair<int, int>, Patch>;

    bool IsBlocked(Vec2 place);
    bool IsLineFree(Vec2 from, Vec2 to);

    Probe probe;
    Patches patches;
    Patches::iterator recent = patches.end();
};

}  // namespace kerbside::playtest
