/*
 * Copies the settings and readings of a wheel collider into plain members once a frame, and
 * Describe lists them by name. The copying goes one way: a value written to one of these members
 * does not reach the wheel and is replaced in the next frame.
 */
#include "level/vehicle/WheelColliderInfos.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void WheelColliderInfos::Describe(TypeInfo<WheelColliderInfos>& type) {
    type.Field("target", &WheelColliderInfos::target)
        .Property("isGrounded", &WheelColliderInfos::isGrounded)
        .Property("steerAngle", &WheelColliderInfos::steerAngle)
        .Property("brakeTorque", &WheelColliderInfos::brakeTorque)
        .Property("motorTorque", &WheelColliderInfos::motorTorque)
        .Property("wheelDampingRate", &WheelColliderInfos::wheelDampingRate)
        .Property("rpm", &WheelColliderInfos::rpm)
        .Property("mass", &WheelColliderInfos::mass)
        .Property("suspensionSpring", &WheelColliderInfos::suspensionSpring)
        .Property("suspensionDistance", &WheelColliderInfos::suspensionDistance)
        .Property("radius", &WheelColliderInfos::radius)
        .Property("center", &WheelColliderInfos::center)
        .Property("forceAppPointDistance", &WheelColliderInfos::forceAppPointDistance)
        .Property("sprungMass", &WheelColliderInfos::sprungMass)
        .Method("Reset", &WheelColliderInfos::Reset);
}

void WheelColliderInfos::OnStart() {
    // OnFrame reads through target from its first run on, so it has to be settled here. One that
    // was assigned beforehand is kept.
    if (!target) Reset();
}

void WheelColliderInfos::OnFrame() {
    const WheelCollider& wheel = *target;
    isGrounded = wheel.Grounded();
    steerAngle = wheel.steerAngle;
    brakeTorque = wheel.brakeTorque;
    // Some names differ from the collider's own: motorTorque is its driveTorque, and
    // wheelDampingRate its spinDamping.
    motorTorque = wheel.driveTorque;
    wheelDampingRate = wheel.spinDamping;
    rpm = wheel.Rpm();
    mass = wheel.mass;
    suspensionSpring = wheel.suspension;
    suspensionDistance = wheel.travel;
    radius = wheel.radius;
    center = wheel.centre;
    forceAppPointDistance = wheel.forceHeight;
    sprungMass = wheel.SprungMass();
}

}  // namespace kerbside
