#include "playtest/driver/ObstacleMap.h"

namespace kerbside::playtest {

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
    for (int i = 0; i < steps; ++i, from += step) {
        if (IsBlocked(from)) return false;
    }
    return true;
}

bool ObstacleMap::IsBlocked(Vec2 place) {
    const glm::ivec2 index(glm::floor(place / cellSize));
    const glm::ivec2 within(WrapIndex(index.x, patchSide), WrapIndex(index.y, patchSide));
    const std::pair corner(index.x - within.x, index.y - within.y);
    if (recent == patches.end() || recent->first != corner) {
        recent = patches.try_emplace(corner).first;
    }

    Cell& cell = recent->second[within.y][within.x];
    if (cell == Cell::Unknown) {
        cell = probe((Vec2(index) + 0.5f) * cellSize) ? Cell::Blocked : Cell::Free;
    }
    return cell == Cell::Blocked;
}

}  // namespace kerbside::playtest
