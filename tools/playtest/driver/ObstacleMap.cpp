#include "playtest/driver/ObstacleMap.h"

namespace kerbside::playtest {

namespace {

/// The same as std::floor, which is a library call where the processor's rounding instructions
/// cannot be assumed.
int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - static_cast<int>(value < static_cast<float>(whole));
}

}  // namespace

bool ObstacleMap::Fits(const Footprint& vehicle, const GroundPose& pose, float clearance) {
    const Vec2 nose = pose.position + pose.Forward() * (vehicle.front + clearance);
    const Vec2 tail = pose.position - pose.Forward() * (vehicle.back + clearance);
    const Vec2 across = pose.Right() * (vehicle.halfWidth + clearance);
    return IsLineFree(nose - across, nose + across) && IsLineFree(nose + across, tail + across) &&
           IsLineFree(tail + across, tail - across) && IsLineFree(tail - across, nose - across);
}

bool ObstacleMap::IsLineFree(Vec2 from, Vec2 to) {
    const int steps = static_cast<int>(glm::distance(from, to) / cellSize) + 1;
    const Vec2 step = (to - from) / static_cast<float>(steps);
    // In cells, which are a power of two in size, so that scaling rounds nothing.
    Vec2 at = from / cellSize;
    const Vec2 pace = step / cellSize;
    for (int i = 0; i < steps; ++i, at += pace) {
        if (IsBlocked(Floor(at.x), Floor(at.y))) return false;
    }
    return true;
}

void ObstacleMap::Visit(glm::ivec2 corner) {
    const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(corner.x)) << 32 |
                     static_cast<std::uint32_t>(corner.y);
    recent = &patches[key];
    recentCorner = corner;
    if (recent->checkedIn == plan) return;
    recent->checkedIn = plan;
    if (ground.HasChanged(corner)) recent->cells = {};
}

ObstacleMap::Cell ObstacleMap::Look(glm::ivec2 cell) {
    return ground.IsBlocked((Vec2(cell) + 0.5f) * cellSize) ? Cell::Blocked : Cell::Free;
}

}  // namespace kerbside::playtest
