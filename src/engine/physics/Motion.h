#pragma once

#include "engine/math/Rotation.h"

namespace kerbside {

/// Where a body's centre of mass is and how it moves, in world space.
struct Motion {
    Vec3 centre;
    Quat rotation;
    Vec3 velocity;
    Vec3 spin;  ///< Radians a second.
    float mass = 1;
    Vec3 inertia{1};  ///< About the body's own axes.
    bool asleep = false;

    /// The change of spin that an angular impulse causes.
    Vec3 SpinFrom(Vec3 angularImpulse) const {
        return rotation * (Inverse(rotation) * angularImpulse / inertia);
    }

    Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(spin, point - centre); }

    void Push(Vec3 impulse, Vec3 point) {
        velocity += impulse / mass;
        spin += SpinFrom(Cross(point - centre, impulse));
    }
};

}  // namespace kerbside
