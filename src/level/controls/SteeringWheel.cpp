/*
 * Turns a finger's movement round the wheel's centre into an angle, and that angle into an axis
 * value. Pointer events change the angle; the frame update springs it back when no finger drags,
 * then draws and publishes it.
 */
#include "level/controls/SteeringWheel.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SteeringWheel::Describe(TypeInfo<SteeringWheel>& type) {
    type.Field("m_MaxSteerAngle", &SteeringWheel::m_MaxSteerAngle)
        .Field("m_BackSpeed", &SteeringWheel::m_BackSpeed)
        .Field("axisName", &SteeringWheel::axisName)
        .Property("zAngle", &SteeringWheel::zAngle);
}

float SteeringWheel::GetAngleDir(Vec2 p0, Vec2 p1) {
    // The cross product gives the sign: from (1, 0) to (0, 1) is atan2(1, 0), or 90 degrees.
    return Degrees(std::atan2(p0.x * p1.y - p0.y * p1.x, glm::dot(p0, p1)));
}

void SteeringWheel::OnFrame() {
    // At the default speed a full turn of 180 degrees unwinds in a quarter of a second.
    if (!isDraging) zAngle = MoveTowards(zAngle, 0, m_BackSpeed * Time::Delta());
    GetTransform().SetAngles({0, 0, zAngle});
    const float dir = zAngle / m_MaxSteerAngle;
    // An angle of -90 out of 180 is clockwise and gives 0.5. The maximum must not be 0.
    valueAxis.Set(-dir);
}

void SteeringWheel::OnDisable() {
    valueAxis.Unregister();
    isDraging = false;
    zAngle = 0;
}

void SteeringWheel::OnPointerDown(const Pointer& pointer) {
    // Turning is measured from where the finger lands, so a touch alone does not move the wheel.
    oldDir = DirectionTo(pointer);
    isDraging = true;
}

void SteeringWheel::OnDrag(const Pointer& pointer) {
    const Vec2 newDir = DirectionTo(pointer);
    // The angle runs from new to old, hence the minus: a quarter turn anticlockwise measures -90
    // and adds 90.
    zAngle = Clamp(zAngle - GetAngleDir(newDir, oldDir), -m_MaxSteerAngle, m_MaxSteerAngle);
    oldDir = newDir;
}

Vec2 SteeringWheel::DirectionTo(const Pointer& pointer) const {
    const Vec2 savePosition(GetTransform().Position());
    return Normalised(pointer.position - savePosition);
}

}  // namespace kerbside
