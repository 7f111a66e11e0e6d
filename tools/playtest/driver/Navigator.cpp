/*
 * Picks a level's next goal and turns it into a plan of legs for the user's car. PlanFor compares
 * how far along the lane the car is with where it should leave it, then follows the lane, joins
 * it, or manoeuvres straight to the goal. A plan may cover just part of the way, so the caller
 * plans again from wherever the car ends up. PlanFor begins a new plan on the shared obstacle map
 * before its helpers query it. A lane of no length means there is no road, and sends every goal to
 * a manoeuvre.
 */
#include "playtest/driver/Navigator.h"

#include <algorithm>

#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "level/hud/InGameMission.h"
#include "level/parking/ParkArea.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/driver/ManoeuvrePlanner.h"
#include "world/roads/RoadMapCreator.h"
#include "world/traffic/NPCCarGuider.h"
#include "world/traffic/TownTraffic.h"

namespace kerbside::playtest {

namespace {

constexpr LegFollower::Pace roadPace{.topSpeed = 20, .cornering = 3.6f, .braking = 4};
constexpr LegFollower::Pace forwardPace{.topSpeed = 8, .cornering = 1.4f, .braking = 2};
constexpr LegFollower::Pace reversePace{.topSpeed = 2.5f, .cornering = 0.7f, .braking = 1.5f};

/// Metres a second at which the lane is left or joined.
constexpr float changeOverSpeed = 5;

/// Metres before a bay or an obstacle at which a manoeuvre begins.
constexpr float runUp = 26;
/// Metres of lane planned beyond a gate, so that the speed there suits what follows.
constexpr float runOut = 80;

Vec2 FromAbove(Vec3 position) {
    return {position.x, position.z};
}

GroundPose PoseOf(const Transform& transform) {
    return {FromAbove(transform.Position()), Radians(Yaw(transform.Forward()))};
}

}  // namespace

// Measures the body from the rear axle instead of the car's origin. The car needs a child called
// ParkCube with a Collider. With the box's middle at 0.1, half its length 2.2 and the axle at
// -1.3, `front` is 3.6 and `back` 0.8.
Footprint FootprintOf(const Car& car) {
    const Collider& cube = *car.GetObject().FindChild("ParkCube")->GetComponent<Collider>();
    const float middle = cube.GetTransform().LocalPosition().z + cube.centre.z;
    const Vec3 half = cube.size * cube.GetTransform().LocalScale() / 2.f;
    return {.front = middle + half.z - car.RearAxleOffset(),
            .back = car.RearAxleOffset() - (middle - half.z),
            .halfWidth = half.x,
            .turningRadius = car.Wheelbase() / std::tan(Radians(car.maxSteerAngle))};
}

GroundPose RearAxleOf(const Car& car) {
    return PoseOf(car.GetTransform()).Advanced(car.RearAxleOffset());
}

// No guide car counts as not halted.
bool IsHalted(Ref<NPCCarGuider> guide) {
    return guide && (guide->stoped || guide->state != NPCCarGuider::NpcCarState::run);
}

Navigator::Navigator(CarParkGameRule& rule) : rule(rule), vehicle(FootprintOf(*rule.userCar)) {
    if (rule.roadMapCreator) lane = rule.roadMapCreator->Lane();
    if (const Ref<TownTraffic> town = FindComponent<TownTraffic>()) streets.emplace(*town);
}

// Without a town or a place, the lane stays as it was. In a town this has to come before PlanFor,
// which reads the lane.
void Navigator::SetCourse(const Goal& goal) {
    if (streets && goal.place) lane = streets->Route(rule.userCar->GetTransform(), *goal.place);
}

Goal Navigator::NextGoal() const {
    std::vector<Goal> goals;
    for (const Ref<ParkingBay>& bay : FindComponents<ParkingBay>()) {
        if (!bay->succeed) goals.push_back({bay->GetTransform(), true});
    }
    for (const Ref<Transform>& target : rule.ingameMission->mainTarget) {
        // Targets holding a bay are left out, since the loop above deals with bays; otherwise a
        // finished bay would come back as a gate.
        if (!target->GetComponentInChildren<ParkingBay>(Inactive::Include))
            goals.push_back({target});
    }
    if (goals.size() < 2) return goals.empty() ? Goal{} : goals.front();

    const auto rank = [&](const Goal& goal) {
        const Vec3 position = goal.place->Position();
        // Counted from the start of the lane, not from the car, so a goal behind the car still
        // ranks before those ahead.
        return lane.Length() > 0 ? Along(FromAbove(position))
                                 : Distance(position, rule.userCar->GetTransform().Position());
    };
    return *std::min_element(goals.begin(), goals.end(),
                             [&](const Goal& a, const Goal& b) { return rank(a) < rank(b); });
}

Plan Navigator::PlanFor(const Goal& goal) {
    obstacles.BeginPlan();
    const GroundPose start = RearAxleOf(*rule.userCar);
    const float from = Along(start.position);
    const float to = LaneExit(goal, obstacles);
    const bool inLane = IsInLane(start, obstacles);

    // In the lane it drives on until 2 m before the exit. Outside it, joining a lane that is to be
    // left within 26 m isn't worth while, so it heads for the goal directly.
    if (to - from < (inLane ? 2 : runUp)) {
        if (!goal.place) return {};
        return ManoeuvreTo(PoseFor(goal), goal.isBay ? 0 : changeOverSpeed, obstacles);
    }
    if (!inLane) return JoinLane(from, obstacles);
    const std::optional<float> block = FindBlock(from, to, obstacles);
    if (!block) return FollowLane(from, to);
    // Stopping 22 m short, not 26, leaves at least 4 m to drive and puts the next plan within
    // `runUp`, where it goes round the block. From 100 with a block at 130, the lane is followed
    // to 108.
    return *block - from > runUp ? FollowLane(from, *block - runUp + 4)
                                 : JoinLane(*block, obstacles);
}

Plan Navigator::BackOff(bool reverse) const {
    Leg leg{.points = {}, .reverse = reverse};
    for (float distance = 0; distance <= 3; distance += 0.5f) {
        leg.points.push_back({RearAxleOf(*rule.userCar).Advanced(reverse ? -distance : distance)});
    }
    return {LegFollower(std::move(leg), reversePace, 0)};
}

float Navigator::Along(Vec2 position) const {
    return lane.Length() > 0 ? lane.BearingOf({position.x, 0, position.y}).along : 0;
}

PathPoint Navigator::LanePoint(float along) const {
    // The lane is made of straight pieces; looking a few metres each way rounds off their joints.
    constexpr float span = 2.5f;
    const auto headingAt = [&](float at) {
        at = Clamp(at, 0, lane.Length());
        return Radians(Yaw(lane.PointAt(at + span) - lane.PointAt(at - span)));
    };
    // Curvature is the change of heading over 5 m. At a right-angled joint between long pieces
    // that is 1.57 / 5, about 0.31, instead of a jump in heading at a single point.
    return {{FromAbove(lane.PointAt(along)), headingAt(along)},
            WrapRadians(headingAt(along + span) - headingAt(along - span)) / (2 * span)};
}

bool Navigator::IsInLane(const GroundPose& pose, ObstacleMap& obstacles) const {
    if (lane.Length() <= 0) return false;
    const GroundPose nearest = LanePoint(Along(pose.position)).pose;
    const float gap = Distance(pose.position, nearest.position);
    if (gap > 2 || std::abs(WrapRadians(pose.heading - nearest.heading)) > 0.25f) return false;

    // From beside the lane, such as from a bay, there must be room to drift over.
    for (float ahead = 2; gap > 0.6f && ahead < 14; ahead += 2) {
        if (!obstacles.Fits(vehicle, pose.Advanced(ahead), 0)) return false;
    }
    return true;
}

// The body's middle lies ahead of the axle by half of `front - back`, so the axle stops that much
// behind the place's middle. With 3.6 and 0.8 it is 1.4 m back.
GroundPose Navigator::PoseFor(const Goal& goal) const {
    return PoseOf(*goal.place).Advanced((vehicle.back - vehicle.front) / 2);
}

float Navigator::LaneExit(const Goal& goal, ObstacleMap& obstacles) const {
    if (!goal.place || lane.Length() <= 0) return lane.Length();
    const Vec3 position = goal.place->Position();
    const Polyline::Bearing bearing = lane.BearingOf(position);
    const float aside = Length(Flat(position - bearing.foot));

    const bool isAhead = bearing.along > Along(RearAxleOf(*rule.userCar).position);
    // A gate close to the lane is simply driven through, so the lane stays useful beyond it.
    if (!goal.isBay && aside < 5 && isAhead) return std::min(bearing.along + runOut, lane.Length());

    // Distance to the side serves as part of the run-up. A bay at 200 and 8 m aside is left for at
    // 200 - (26 - 4) = 178; a car blocking the lane at 181 brings that forward to 168.
    const float exit = bearing.along - std::max(runUp - aside / 2, 0.f);
    // A car parked before the bay takes a run-up of its own.
    const std::optional<float> block = FindBlock(exit - runUp / 2, bearing.along, obstacles);
    return block ? std::min(exit, *block - runUp / 2) : exit;
}

std::optional<float> Navigator::FindBlock(float from, float to, ObstacleMap& obstacles) const {
    // Starts 2 m on, so the place at `from` itself is not tested.
    for (float along = from + 2; along <= to; along += 2) {
        if (!obstacles.Fits(vehicle, LanePoint(along).pose, 0)) return along;
    }
    return std::nullopt;
}

Plan Navigator::FollowLane(float from, float to) const {
    Leg leg;
    // Going up to a metre past `to` means the points reach it even when the distance isn't whole.
    // From 10 to 12.5 gives 10, 11, 12 and 13.
    for (float along = from; along < to + 1; ++along) leg.points.push_back(LanePoint(along));
    return {LegFollower(std::move(leg), roadPace, changeOverSpeed)};
}

Plan Navigator::JoinLane(float from, ObstacleMap& obstacles) const {
    // Well clear of whatever was in the way, so that there is room to pull in.
    constexpr float room = 14;
    float along = from;
    while (along < lane.Length() && FindBlock(along, along + room, obstacles)) along += 2;
    // Aims for the far end of the first 14 m found free, a pose FindBlock has just tested. If the
    // vehicle stops fitting at 130 and fits again after 136, `along` ends at 136 and the target is
    // 150.
    return ManoeuvreTo(LanePoint(along + room).pose, changeOverSpeed, obstacles);
}

Plan Navigator::ManoeuvreTo(const GroundPose& pose, float endSpeed, ObstacleMap& obstacles) const {
    Manoeuvre legs =
        PlanManoeuvre(vehicle, obstacles, RearAxleOf(*rule.userCar), pose).value_or(Manoeuvre{});
    Plan plan;
    for (Leg& leg : legs) {
        // Any leg before the last ends in a change of gear and so must stop, and a last leg in
        // reverse stops too. When no way is found there are no legs, and the plan is empty.
        const bool rollsOn = &leg == &legs.back() && !leg.reverse;
        const LegFollower::Pace& pace = leg.reverse ? reversePace : forwardPace;
        plan.emplace_back(std::move(leg), pace, rollsOn ? endSpeed : 0);
    }
    return plan;
}

}  // namespace kerbside::playtest
