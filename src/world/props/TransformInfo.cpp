/*
 * Copies a pose out of a transform and back into one.
 */
#include "world/props/TransformInfo.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TransformInfo::Describe(TypeInfo<TransformInfo>& type) {
    type.Field("position", &TransformInfo::position).Field("rotation", &TransformInfo::rotation);
}

void TransformInfo::SaveInfo(const Transform& transform) {
    position = transform.Position();
    rotation = transform.Angles();
}

void TransformInfo::LoadInfo(Transform& transform) const {
    // The angles were saved in degrees, so they are turned back into a rotation first.
    transform.SetPose(position, FromAngles(rotation));
}

}  // namespace kerbside
