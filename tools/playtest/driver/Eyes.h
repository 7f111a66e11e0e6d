#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerMask.h"
#include "playtest/driver/Path.h"

namespace kerbside {
class Camera;
class Car;
class Collider;
class Transform;
}  // namespace kerbside

namespace kerbside::playtest {

/// Something to drive to or through, where the screen shows it and the way it faces.
struct Mark {
    Ref<Transform> object;
    GroundPose pose;
};

/// The first thing a line of sight through one point of the screen meets.
struct Sight {
    Vec3 point;
    Ref<Collider> collider;
    bool isSolid = false;  ///< Rather than ground.
};

/// One look at the screen: all that a player could tell from it at that moment, and no more.
struct Glance {
    double time = 0;
    GroundPose vehicle;  ///< Of the middle of its rear axle, as it is drawn.
    std::vector<Sight> sights;
    std::vector<Mark> bays;  ///< Those on screen that have not been parked in.
    std::vector<Mark> thieves;
    std::optional<float> arrow;  ///< The heading that the guidance arrow points, in radians.
    float parking = 0;           ///< How far the bar of the bay being parked in has filled.
};

/// Looks through the main camera at whatever it draws in the middle of the level: the ground and
/// what stands on it along a grid of lines of sight, and the marks, the arrow and the vehicle.
/// What is hidden or beyond the screen's edge is not seen.
class Eyes {
public:
    Glance Look(const Car& car) const;

private:
    std::vector<Sight> LookAlong(const Camera& camera, const Car& car) const;
    bool IsInView(const Camera& camera, Vec3 point) const;

    /// What a line of sight stops at; sensors and bounds are not drawn.
    LayerMask drawn = ~LayerMask::Of({"UI", "Sensor", "Reach", "Bounds"});
    LayerMask ground = LayerMask::Of({"Ground"});
    LayerMask walls = LayerMask::Of({"Building"});
    LayerMask foliage = LayerMask::Of({"Foliage"});
};

}  // namespace kerbside::playtest
