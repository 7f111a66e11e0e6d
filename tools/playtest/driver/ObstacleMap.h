#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "playtest/driver/Path.h"

namespace kerbside::playtest {

/// The ground as free and blocked cells. Each cell is looked at when it is first needed, and is
/// known from one plan to the next for as long as nothing changes in its patch.
class ObstacleMap {
public:
    /// Metres along each side of a patch, whose cells are forgotten together.
    static constexpr float patchSize = 4;

    /// What the cells are read from.
    class Ground {
    public:
        virtual ~Ground() = default;
        virtual bool IsBlocked(Vec2 place) = 0;
        /// Whether the patch in column x and row y may hold something other than when this was
        /// last asked of it; always so the first time.
        virtual bool HasChanged(glm::ivec2 patch) = 0;
    };

    explicit ObstacleMap(Ground& ground) : ground(ground) {}
    ObstacleMap(const ObstacleMap&) = delete;

    /// The world may have moved on since the last plan: each patch is checked again when it is next
    /// needed.
    void BeginPlan() {
        ++plan;
        recent = nullptr;
    }

    /// Whether the vehicle's outline, grown by `clearance`, touches nothing.
    bool Fits(const Footprint& vehicle, const GroundPose& pose, float clearance);

private:
    static constexpr float cellSize = 0.25f;
    static constexpr int patchShift = 4;
    static constexpr int patchSide = 1 << patchShift;  ///< In cells.
    static_assert(patchSide * cellSize == patchSize);

    enum class Cell : std::uint8_t { Unknown, Free, Blocked };
    struct Patch {
        std::array<std::array<Cell, patchSide>, patchSide> cells{};
        int checkedIn = 0;  ///< The plan in which the ground last told it unchanged.
    };

    bool IsLineFree(Vec2 from, Vec2 to);
    /// Of the cell in column x and row y. It is asked millions of times a plan, so it is inline.
    bool IsBlocked(int x, int y) {
        const glm::ivec2 corner(x >> patchShift, y >> patchShift);
        if (!recent || corner != recentCorner) Visit(corner);
        Cell& known = recent->cells[y & (patchSide - 1)][x & (patchSide - 1)];
        if (known == Cell::Unknown) known = Look({x, y});
        return known == Cell::Blocked;
    }
    /// Makes the patch whose first cell is at `corner` times its side the recent one.
    void Visit(glm::ivec2 corner);
    Cell Look(glm::ivec2 cell);

    Ground& ground;
    /// By the patch's column and row, packed into one number.
    std::unordered_map<std::uint64_t, Patch> patches;
    int plan = 1;
    // A line mostly stays within one patch.
    Patch* recent = nullptr;
    glm::ivec2 recentCorner{0};
};

}  // namespace kerbside::playtest
