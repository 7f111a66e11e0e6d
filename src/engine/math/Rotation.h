#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace kerbside {

/// Starts as no rotation. `rotation * vector` turns a vector.
using Quat = glm::quat;

/// From (pitch, yaw, roll) in degrees, applied roll first and yaw last. A positive yaw turns right
/// and a positive pitch dips the nose.
Quat FromAngles(Vec3 degrees);

/// (Pitch, yaw, roll), each from 0 to 360.
Vec3 ToAngles(Quat rotation);
/// The yaw of `ToAngles` alone, which is quicker to work out.
float Heading(Quat rotation);

Quat AngleAxis(float degrees, Vec3 about);

/// Turns +Z onto `forward`, with +Y as near to `up` as possible. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);

/// The shortest arc that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// In degrees from 0 to 180.
float Angle(Quat a, Quat b);

Quat Slerp(Quat from, Quat to, float factor);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace kerbside
