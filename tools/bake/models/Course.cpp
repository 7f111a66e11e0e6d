/*
 * Follows a path of lines and arcs by chaining the frames of its legs. The constructor drops legs
 * without length, so Advance can divide by the length. Joints splits the path into straight
 * pieces, and DistanceFrom measures to the points where they meet.
 */
#include "bake/models/Course.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

namespace kerbside::bake {
namespace {

Mat4 Advance(const Course::Leg& leg, float distance) {
    const float t = distance / leg.length;
    const float angle = leg.turn * t;
    Vec3 position(0, leg.rise * (leg.eased ? glm::smoothstep(0.f, 1.f, t) : t), distance);
    if (leg.turn != 0) {
        // The radius takes the sign of the turn, so a left turn goes to negative x while z still
        // grows. A right turn of 90 degrees with radius 10 ends at x = 10, z = 10.
        const float radius = leg.length / leg.turn;
        position.x = radius * (1 - std::cos(angle));
        position.z = radius * std::sin(angle);
    }
    // Only the heading turns, so a rise leaves the frame upright.
    return glm::rotate(glm::translate(Mat4(), position), angle, {0, 1, 0});
}

Course::Leg ReadLeg(const Value& written) {
    constexpr float degreesPerPiece = 7.5f;
    constexpr int piecesOfRise = 8;
    written.AllowKeys({"line", "arc", "radius", "rise", "ease", "pieces"});
    Course::Leg leg{.rise = written.Get("rise", 0).AsFloat(),
                    .eased = written.Get("ease", 1).AsFloat() != 0};
    if (leg.rise != 0 && leg.eased) leg.pieces = piecesOfRise;
    if (const Value* arc = written.Find("arc")) {
        leg.turn = Radians(arc->AsFloat());
        leg.length = std::abs(leg.turn) * written["radius"].AsFloat();
        // An arc of 90 degrees gives 12 pieces. One of 30 gives 4, or 8 with an eased rise. A
        // written `pieces` overrides both.
        leg.pieces =
            std::max<int>(leg.pieces, std::ceil(std::abs(arc->AsFloat()) / degreesPerPiece));
    } else {
        leg.length = written["line"].AsFloat();
    }
    leg.pieces = written.Get("pieces", leg.pieces).AsInt();
    if (leg.length < 0) written.Fail("a path cannot run backwards");
    return leg;
}

}  // namespace

Course::Course(const Value& path) {
    for (const Value& written : path.Items()) {
        if (const Leg leg = ReadLeg(written); leg.length > 0) legs.push_back(leg);
    }
    if (legs.empty()) path.Fail("the path has no length");
}

float Course::Length() const {
    float length = 0;
    for (const Leg& leg : legs) length += leg.length;
    return length;
}

Mat4 Course::FrameAt(float distance) const {
    Mat4 frame;
    for (const Leg& leg : legs) {
        // Each leg uses up its share. With two legs of 5, distance 12 leaves 2 to go straight on
        // at the end, and a negative distance covers no leg and runs back from the start.
        const float covered = std::clamp(distance, 0.f, leg.length);
        frame *= Advance(leg, covered);
        distance -= covered;
    }
    return glm::translate(frame, {0, 0, distance});
}

std::vector<float> Course::Joints(float from, float to, float longestPiece) const {
    constexpr float shortestPiece = 0.01f;
    std::vector<float> joints{from};
    float start = 0;
    for (const Leg& leg : legs) {
        const int pieces = std::max<int>(leg.pieces, std::ceil(leg.length / longestPiece));
        for (int i = 1; i <= pieces; ++i) {
            const float joint = start + leg.length * i / pieces;
            // Joints too close to either end are left out, which avoids tiny pieces there.
            if (joint > from + shortestPiece && joint < to - shortestPiece) joints.push_back(joint);
        }
        start += leg.length;
    }
    joints.push_back(to);
    return joints;
}

float Course::DistanceFrom(Vec3 point) const {
    float nearest = INFINITY;
    for (float joint : Joints(0, Length(), 1)) {
        const Vec3 away = Vec3(FrameAt(joint)[3]) - point;
        // Height is ignored, so a path that rises is measured on the ground plan.
        nearest = std::min(nearest, std::hypot(away.x, away.z));
    }
    return nearest;
}

}  // namespace kerbside::bake
