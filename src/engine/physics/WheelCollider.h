#pragma once

#include <span>

#include "engine/physics/Motion.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

class Body;
class Collider;

/// A spring and its damper, each per kilogram carried, so that one setting suits any vehicle.
struct Suspension {
    float spring = 90;
    float damper = 10;
    /// Where in its travel the wheel rests under load, from 0 (hanging) to 1 (pressed home).
    float targetPosition = 0.5f;

    static void Describe(TypeInfo<Suspension>& type);
};

/// How hard a tyre holds in one direction: up to `peak` times `stiffness` times its load.
struct TyreFriction {
    float peak = 1.2f;
    float stiffness = 1;

    static void Describe(TypeInfo<TyreFriction>& type);
};

/// A sprung wheel that carries the `Body` above it over fixed solids. Its hub rests where its
/// object was made, and it points along the body; moving the object later changes neither.
class WheelCollider : public Component {
public:
    float radius = 0.5f;
    Vec3 centre;  ///< Of the hub, relative to the object.
    float mass = 40;
    float spinDamping = 0.5f;  ///< Share of its spin that it loses in a second in the air.
    float travel = 0.4f;       ///< Metres from hanging to pressed home.
    Suspension suspension;
    /// Metres above the ground at which the tyre pushes. Near the centre of mass, nothing rolls.
    float forceHeight = 0.4f;
    TyreFriction forwardFriction;
    TyreFriction sideFriction;

    float driveTorque = 0;  ///< Newton-metres.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees to the right.

    static void Describe(TypeInfo<WheelCollider>& type);

    bool Grounded() const { return grounded; }
    float Rpm() const { return spin * 60 / (2 * pi); }
    /// The kilograms of the body that rest on this wheel.
    float SprungMass() const { return sprungMass; }
    /// The hub's resting place, relative to the body's object.
    Vec3 Mount() const { return mount; }

    /// The hub's world pose as the body is shown in this frame: sprung, steered and turning.
    Vec3 HubPosition() const;
    Quat HubRotation() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;

    /// One direction in which the tyre resists sliding during a step.
    struct Grip {
        Vec3 direction;
        Vec3 lever;      ///< The angular impulse that a unit impulse brings.
        Vec3 turn;       ///< The spin that a unit impulse brings.
        float give = 0;  ///< The sliding speed that a unit impulse is allowed to leave.
        float inertia = 0;
        float limit = 0;
        float impulse = 0;

        void Prepare(const Motion& motion, Vec3 point, Vec3 along, float most, float softness);
        void Solve(Motion& motion);
    };

    /// What is shown of the wheel, blended between two steps.
    struct Look {
        float lift = 0;
        float steer = 0;
        float turn = 0;  ///< Degrees about the axle.
    };

    // A step, in this order.
    /// Sets where its ray down to the ground starts, and returns it; the ray is `travel + radius`
    /// long.
    Vec3 AimAtGround(const Motion& motion, Vec3 origin);
    /// `ground` holds the fixed solids that the ray may meet.
    void FindGround(const Motion& motion, std::span<Collider* const> ground);
    void Support(Motion& motion, float seconds);
    void Hold(Motion& motion);
    void Roll(const Motion& motion, float seconds);

    Ref<Body> body;
    Vec3 mount;
    float sprungMass = 0;
    bool grounded = false;
    Vec3 rayTop;
    Vec3 contact;
    Vec3 normal;
    float lift = 0;  ///< Metres above its resting place.
    float load = 0;  ///< Newtons.
    float spin = 0;  ///< Radians a second.
    Grip braking;
    Grip cornering;
    Look previousLook;
    Look look;
};

}  // namespace kerbside
