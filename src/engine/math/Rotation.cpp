/*
 * Converts between quaternions, angles in degrees and directions, and steps from one rotation to
 * another. Results built from directions or by interpolation are normalised again, since Inverse
 * is a mere conjugate and holds only for unit length.
 */
#include "engine/math/Rotation.h"

namespace kerbside {

Quat FromAngles(Vec3 degrees) {
    // The axes are of unit length already; this runs for many objects every frame.
    return glm::angleAxis(Radians(degrees.y), axis::up) *
           glm::angleAxis(Radians(degrees.x), axis::right) *
           glm::angleAxis(Radians(degrees.z), axis::forward);
}

Vec3 ToAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where forward ends up, and this is its horizontal length. Near 0, the
    // atan2 calls for yaw and roll would see only rounding noise.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding must not make 359.99997 of an angle that was set to 0.
    const auto wrap = [](float angle) {
        return std::abs(angle) < 1e-6f ? 0 : Wrap(Degrees(angle), 360);
    };
    // Pitch comes out of atan2 between -90 and 90 before wrapping, so -30 is returned as 330.
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

float Heading(Quat rotation) {
    const Vec3 forward = rotation * axis::forward;
    // The same threshold as in ToAngles, so both agree on the yaw when facing straight up or down.
    if (std::hypot(forward.x, forward.z) <= 1e-4f) return ToAngles(rotation).y;
    const float radians = std::atan2(forward.x, forward.z);
    return std::abs(radians) < 1e-6f ? 0 : Wrap(Degrees(radians), 360);
}

Quat AngleAxis(float degrees, Vec3 about) {
    const Vec3 unit = Normalised(about);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalised(forward);
    const Vec3 x = Normalised(Cross(up, z));
    // No sideways axis exists when forward is zero or parallel to up. A zero z then yields no
    // rotation.
    if (x == Vec3{}) return FromToRotation(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalised(from);
    const Vec3 b = Normalised(to);
    // Opposite directions have no usable cross product, so this makes a half turn about an axis
    // square to a. The second choice serves when a is nearly vertical and the first would shrink
    // towards zero.
    if (Dot(a, b) < -0.999999f) {
        return AngleAxis(180, std::abs(a.y) < 0.9f ? axis::up - a * a.y : Cross(a, axis::right));
    }
    return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, the factor is 1/3.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace kerbside
