#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Transform.h"
#include "engine/spline/Polyline.h"
#include "playtest/driver/LegFollower.h"
#include "playtest/driver/ObstacleMap.h"
#include "playtest/driver/StreetMap.h"
#include "playtest/driver/Survey.h"

namespace kerbside {
class Car;
class CarParkGameRule;
class NPCCarGuider;
}  // namespace kerbside

namespace kerbside::playtest {

/// The next thing that a level asks for: a gate to drive through, or a bay to park in.
struct Goal {
    Ref<Transform> place;  ///< None when there is nothing but the road to follow.
    bool isBay = false;

    bool operator==(const Goal&) const = default;
};

using Plan = std::deque<LegFollower>;

/// The pose of the middle of a car's rear axle.
GroundPose RearAxleOf(const Car& car);

/// The outline of a car's body around its rear axle, and how tightly it can turn.
Footprint FootprintOf(const Car& car);

/// Whether there is a guide car that is not going to move out of the way.
bool IsHalted(Ref<NPCCarGuider> guide);

/// Reads a running level as a player would, and works out the next stretch to drive: along the lane
/// while that is clear and leads on, and otherwise a manoeuvre.
class Navigator {
public:
    explicit Navigator(CarParkGameRule& rule);

    /// Of the goals now shown, the first along the road, or without a road the nearest.
    Goal NextGoal() const;

    /// In a town, chooses the streets that lead to a goal.
    void SetCourse(const Goal& goal);
    /// It may end short of the goal, and is empty when there is no way.
    Plan PlanFor(const Goal& goal);
    /// A few metres straight away from something that the vehicle has run into.
    Plan BackOff(bool reverse) const;

private:
    float Along(Vec2 position) const;
    PathPoint LanePoint(float along) const;
    bool IsInLane(const GroundPose& pose, ObstacleMap& obstacles) const;
    /// Where the rear axle must end up.
    GroundPose PoseFor(const Goal& goal) const;
    /// How far along the lane it is of use for reaching a goal.
    float LaneExit(const Goal& goal, ObstacleMap& obstacles) const;
    /// The first distance along the lane at which the vehicle does not fit.
    std::optional<float> FindBlock(float from, float to, ObstacleMap& obstacles) const;

    Plan FollowLane(float from, float to) const;
    Plan JoinLane(float from, ObstacleMap& obstacles) const;
    Plan ManoeuvreTo(const GroundPose& pose, float endSpeed, ObstacleMap& obstacles) const;

    CarParkGameRule& rule;
    std::optional<StreetMap> streets;
    Polyline lane;
    Footprint vehicle;
    Survey survey;
    ObstacleMap obstacles{survey};
};

}  // namespace kerbside::playtest
