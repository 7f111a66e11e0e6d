#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace kerbside {

// All start at zero, and a matrix as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// A zero vector stays zero.
inline Vec2 Normalised(Vec2 v) {
    return Length(v) > 1e-6f ? v / Length(v) : Vec2{};
}
inline Vec3 Normalised(Vec3 v) {
    return Length(v) > 1e-6f ? v / Length(v) : Vec3{};
}

/// Without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// In degrees from 0 to 180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// In degrees from -180 to 180. About the up axis, a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 about);

/// The heading of a direction, in degrees from -180 to 180.
inline float Yaw(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.
};

}  // namespace kerbside
