/*
 * Copies the hub pose of `wheel` to this object's transform in OnFrame, so `wheel` must be set by
 * then.
 */
#include "level/vehicle/WheelFollow.h"

#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void WheelFollow::Describe(TypeInfo<WheelFollow>& type) {
    type.Field("wheel", &WheelFollow::wheel);
}

void WheelFollow::OnFrame() {
    GetTransform().SetPose(wheel->HubPosition(), wheel->HubRotation());
}

}  // namespace kerbside
