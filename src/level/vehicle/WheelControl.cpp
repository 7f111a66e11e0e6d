/*
 * Names a wheel's set-up fields for the type system; the stiffness, friction and Rotation fields
 * are left out, so they are not described by name.
 */
#include "level/vehicle/WheelControl.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void WheelControl::Describe(TypeInfo<WheelControl>& type) {
    type.Field("Collider", &WheelControl::Collider)
        .Field("Transform", &WheelControl::Transform)
        .Field("SteerAngle", &WheelControl::SteerAngle)
        .Field("Torque", &WheelControl::Torque)
        .Field("HasSteering", &WheelControl::HasSteering)
        .Field("HasTorque", &WheelControl::HasTorque)
        .Field("HasEBrake", &WheelControl::HasEBrake);
}

}  // namespace kerbside
