#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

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
    static constexpr int patchShift = 6;
    static constexpr int patchSide = 1 << patchShift;  ///< In cells.

    enum class Cell : std::uint8_t { Unknown, Free, Blocked };
    using Patch = std::array<std::array<Cell, patchSide>, patchSide>;

    bool IsLineFree(Vec2 from, Vec2 to);
    /// Of the cell in column x and row y. It is asked millions of times a plan, so it is inline.
    bool IsBlocked(int x, int y) {
        const glm::ivec2 corner(x >> patchShift, y >> patchShift);
        if (!recent || corner != recentCorner) Visit(corner);
        Cell& known = (*recent)[y & (patchSide - 1)][x & (patchSide - 1)];
        if (known == Cell::Unknown) known = Look({x, y});
        return known == Cell::Blocked;
    }
    /// Makes the patch whose first cell is at `corner` times its side the recent one.
    void Visit(glm::ivec2 corner);
    Cell Look(glm::ivec2 cell) const;

    Probe probe;
    /// By the patch's column and row, packed into one number.
    std::unordered_map<std::uint64_t, Patch> patches;
    // A line mostly stays within one patch.
    Patch* recent = nullptr;
    glm::ivec2 recentCorner{0};
};

}  // namespace kerbside::playtest
