#pragma once

#include "engine/physics/WheelCollider.h"

namespace kerbside {

/// A read-out of a wheel collider's state, for designers.
class WheelColliderInfos : public Component {
public:
    Ref<WheelCollider> target;  ///< By default the one on this object.

    bool isGrounded = false;
    float steerAngle = 0;
    float brakeTorque = 0;
    float motorTorque = 0;
    float wheelDampingRate = 0;
    float rpm = 0;
    float mass = 0;
    Suspension suspensionSpring;
    float suspensionDistance = 0;
    float radius = 0;
    Vec3 center;
    float forceAppPointDistance = 0;
    float sprungMass = 0;

    static void Describe(TypeInfo<WheelColliderInfos>& type);

    void Reset() { target = GetComponent<WheelCollider>(); }

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
