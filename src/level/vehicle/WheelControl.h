#pragma once

#include "engine/physics/WheelCollider.h"

namespace kerbside {

/// One wheel of a `VehicleController`.
struct WheelControl {
    Ref<WheelCollider> Collider;
    Ref<kerbside::Transform> Transform;  ///< The visible wheel, if there is one.
    float SteerAngle = 0;                ///< Degrees at full lock.
    float Torque = 0;                    ///< At full throttle.
    bool HasSteering = false;
    bool HasTorque = false;
    bool HasEBrake = false;

    float nomralStiffness = 0;  ///< The forward friction as it was at the start.
    TyreFriction fwheelFrinctionCure;
    float Rotation = 0;  ///< Degrees that the visible wheel has turned.

    static void Describe(TypeInfo<WheelControl>& type);
};

}  // namespace kerbside
