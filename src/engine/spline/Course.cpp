/*
 * Turns straights and arcs into a polyline by carrying a yaw and the last point added from leg to
 * leg. Each sample is worked out in the leg's own frame, then turned by that yaw and moved to the
 * leg's start.
 */
#include "engine/spline/Course.h"

#include "engine/math/Rotation.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

constexpr float longestStep = 2;
constexpr float sharpestStep = 11.25f;

}  // namespace

void Course::Leg::Describe(TypeInfo<Leg>& type) {
    type.Field("line", &Leg::line)
        .Field("arc", &Leg::arc)
        .Field("radius", &Leg::radius)
        .Field("rise", &Leg::rise);
}

void Course::Describe(TypeInfo<Course>& type) {
    type.Field("start", &Course::start)
        .Field("heading", &Course::heading)
        .Field("legs", &Course::legs);
}

Polyline Course::Trace() const {
    Polyline line;
    line.Add(start);
    float yaw = heading;
    for (const Leg& leg : legs) {
        const Vec3 from = line.Points().back();
        const float length = leg.arc != 0 ? Radians(std::abs(leg.arc)) * leg.radius : leg.line;
        // The stricter limit wins: 90 degrees at radius 10 is about 15.7 metres, so 7.85 by length
        // and 8 by angle give 8 steps.
        const float steps =
            std::ceil(std::max(length / longestStep, std::abs(leg.arc) / sharpestStep));
        for (float step = 1; step <= steps; ++step) {
            const float share = step / steps;
            const float turned = Radians(std::abs(leg.arc)) * share;
            const Vec3 ahead =
                leg.arc != 0
                    ? Vec3(Sign(leg.arc) * (1 - std::cos(turned)), 0, std::sin(turned)) * leg.radius
                    : axis::forward * (length * share);
            line.Add(from + AngleAxis(yaw, axis::up) * ahead +
                     axis::up * (leg.rise * glm::smoothstep(0.0f, 1.0f, share)));
        }
        // Only now, since the leg's samples are all turned by the yaw at its start.
        yaw += leg.arc;
    }
    return line;
}

}  // namespace kerbside
