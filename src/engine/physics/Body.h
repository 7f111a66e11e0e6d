#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

class Collider;
class WheelCollider;

/// Makes its object, and the colliders and wheels at and below it, move under forces.
///
/// Writing the object's pose teleports the body and keeps its velocity. Between steps the object
/// is shown on the way from the last pose but one to the last.
class Body : public Component {
public:
    float mass = 1;  ///< Kilograms.
    float drag = 0;  ///< Share of the velocity lost in a second.
    float angularDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;  ///< Moved only through its object; nothing pushes it.

    static void Describe(TypeInfo<Body>& type);

    /// Metres a second, in world space.
    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 velocity);

    /// Radians a second, in world space.
    Vec3 AngularVelocity() const { return motion.spin; }
    void SetAngularVelocity(Vec3 spin);

    /// Relative to the object. Until it is set, the middle of the solid colliders.
    void SetCentreOfMass(Vec3 centre);
    Vec3 CentreOfMass() const { return chosenCentre.value_or(centreOfMass); }

    // Each acts for the length of one step, in world space, on the centre of mass.
    void AddForce(Vec3 newtons) { Accelerate(newtons / mass); }
    void Accelerate(Vec3 acceleration);
    void AccelerateSpin(Vec3 acceleration);

    /// Stops the body and leaves it where it is, in mid-air too, until something pushes it.
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformMoved() override;

private:
    friend class Collider;
    friend class Physics;
    friend class WheelCollider;

    /// The nearest enabled body at or above an object.
    static Body* Above(Transform& transform);

    void MarkReshaped() { reshaped = true; }
    void ReassignColliders();
    void FollowObject();
    void Rebuild();
    void ShareWeight();
    void Carry(Collider& collider) const;
    Vec3 Origin() const { return motion.centre - motion.rotation * centreOfMass; }

    void BeginStep(float seconds);
    void FindGround();
    void StandOnWheels(float seconds);
    void EndStep();
    void Show(float blend);

    Motion motion;
    Vec3 centreOfMass;
    std::optional<Vec3> chosenCentre;
    Vec3 previousOrigin;
    Quat previousRotation;
    std::vector<Collider*> colliders;
    std::vector<WheelCollider*> wheels;
    /// The fixed solids about the wheels that they may stand on.
    Physics::NearbyScenery ground;
    Solver::Solid* solid = nullptr;
    bool builtKinematic = false;
    bool reshaped = false;
    bool teleported = false;
    bool putToSleep = false;  ///< Since the last step; a teleport then does not wake it.
    bool posing = false;      ///< The body itself is moving its object.
    bool travelling = false;  ///< The object is not yet shown at the body's pose.
};

}  // namespace kerbside
