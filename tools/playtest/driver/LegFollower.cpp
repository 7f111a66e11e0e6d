/*
 * Turns a planned leg into steering and speed advice. The constructor builds two tables parallel
 * to the leg's points, the distance travelled and the speed allowed there, and Follow reads them
 * at the vehicle's progress. Follow keeps `nearest` between calls and moves it only forwards, so a
 * follower serves a single pass along its leg.
 */
#include "playtest/driver/LegFollower.h"

#include <algorithm>
#include <cmath>

namespace kerbside::playtest {

namespace {

/// Seconds that the steering and the brakes take to answer.
constexpr float steeringDelay = 0.2f;
constexpr float brakingDelay = 0.25f;

/// The speed from which `braking` slows a vehicle to `endSpeed` within `distance`.
float SpeedBefore(float endSpeed, float distance, float braking) {
    return std::sqrt(endSpeed * endSpeed + 2 * braking * std::max(distance, 0.f));
}

}  // namespace

LegFollower::LegFollower(Leg path, const Pace& pace, float endSpeed)
    : leg(std::move(path)), braking(pace.braking), endSpeed(endSpeed) {
    // The leg needs at least one point: `front()` here and `size() - 1` below rely on it.
    Vec2 previous = leg.points.front().pose.position;
    float distance = 0;
    for (const PathPoint& point : leg.points) {
        distance += glm::distance(previous, point.pose.position);
        previous = point.pose.position;
        distances.push_back(distance);
        const float bend = std::max(std::abs(point.curvature), 1e-4f);
        speeds.push_back(std::min(pace.topSpeed, std::sqrt(pace.cornering / bend)));
    }
    // Going from the end backwards lowers a speed where braking could not otherwise reach the next
    // one in time. `endSpeed` is left to Follow.
    for (std::size_t i = speeds.size() - 1; i > 0; --i) {
        const float gap = distances[i] - distances[i - 1];
        speeds[i - 1] = std::min(speeds[i - 1], SpeedBefore(speeds[i], gap, braking));
    }
}

LegFollower::Advice LegFollower::Follow(const GroundPose& pose, float speed) {
    const auto gapTo = [&](std::size_t i) {
        return glm::distance(pose.position, leg.points[i].pose.position);
    };
    while (nearest + 1 < leg.points.size() && gapTo(nearest + 1) <= gapTo(nearest)) ++nearest;

    const float gear = leg.reverse ? -1 : 1;
    const PathPoint& point = leg.points[nearest];
    const Vec2 away = pose.position - point.pose.position;
    const float beyond = glm::dot(away, point.pose.Forward());
    const float offset = glm::dot(away, point.pose.Right());
    const float skew = WrapRadians(pose.heading - point.pose.heading - beyond * point.curvature);
    const float travelled = distances[nearest] + beyond * gear;
    const float remaining = distances.back() - travelled;

    // Errors die away, critically damped, over about this many metres.
    const float settling = std::max(2.5f, speed * 0.7f);
    const float bend = leg.points[PointAt(travelled + speed * steeringDelay)].curvature;
    // In reverse the same skew moves the vehicle to the other side, so `gear` flips that term but
    // not the offset's. One metre to the right at 5 m/s settles over 3.5 m, giving 1 / 12.25,
    // about 0.08 of curvature to the left.
    const float correction =
        gear * 2 * skew / settling + std::clamp(offset, -3.f, 3.f) / (settling * settling);

    const float early = speed * brakingDelay;
    return {.curvature = bend - correction,
            .speed = std::min({speeds[nearest], speeds[PointAt(travelled + early)],
                               SpeedBefore(endSpeed, remaining - early, braking)}),
            .remaining = remaining,
            .offset = offset};
}

std::size_t LegFollower::PointAt(float distance) const {
    // Leaving the last entry out of the search makes it the answer for distances past the end.
    return std::lower_bound(distances.begin(), distances.end() - 1, distance) - distances.begin();
}

}  // namespace kerbside::playtest
