#pragma once

#include "engine/math/Vector.h"

// Road tiles lie on a grid. A cell or a direction is a pair of whole numbers along X and Z.
namespace kerbside::grid {

inline constexpr float tileSize = 130;
/// The way out of a start tile.
inline const Vec2 firstDirection{0, 1};

inline Vec3 PositionOf(Vec2 cell) {
    return Vec3(cell.x, 0, cell.y) * tileSize;
}

inline Vec2 CellAt(Vec3 position) {
    return glm::round(Vec2(position.x, position.z) / tileSize);
}

/// The angles at which an end tile or a wall faces a road that arrives in this direction; none for
/// anything but the four directions.
inline Vec3 AnglesFacing(Vec2 arrival) {
    const bool isDirection = std::abs(arrival.x) + std::abs(arrival.y) == 1;
    return {0, isDirection ? Wrap(std::round(Yaw(PositionOf(arrival))) + 180, 360) : 0, 0};
}

}  // namespace kerbside::grid
