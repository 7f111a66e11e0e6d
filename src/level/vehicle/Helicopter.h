#pragma once

#include "engine/scene/SceneObject.h"

namespace kerbside {

class Body;

/// Flies the body on its object by four driving axes: "LeftVertical" (below 0 climbs),
/// "LeftHorizontal" (turns), "Horizontal" and "Vertical". It lifts off once the rotor is at full
/// power.
class Helicopter : public Component {
public:
    enum class HelicoperState { Land, Fly };

    bool isCanUse = false;
    float powerSpeed = 0.1f;  ///< Rotor power gained or lost in a second.
    float changeToFlyStateTime = 1;
    float force = 1000;
    float upAcceleration = 200;  ///< m/s², like the next two.
    float sideAcceleration = 200;
    float forwardAcceleration = 200;
    float maxSpeed = 10;
    float stableValue = 0.0001f;  ///< How hard it is pushed back to level.
    float landDetectDistance = 1;
    Ref<Transform> body;  ///< The visible fuselage, which tilts and bobs.

    float powerValue = 0;  ///< From 0 to 1.
    Vec3 bodyAngle;
    HelicoperState state = HelicoperState::Land;

    static void Describe(TypeInfo<Helicopter>& type);

    /// Lands when it is descending and the ground is near.
    void LandDetect();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void SpinRotor();
    void Fly();
    void Stabilise();

    Ref<Body> rigibody;
};

}  // namespace kerbside
