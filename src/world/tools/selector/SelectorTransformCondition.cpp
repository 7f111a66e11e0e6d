/*
 * Compares one axis of a result's position, angles or scale with targetValue and drops the results
 * that fail. CullResult is left as the base's empty one, so culling happens through the nine Cull
 * methods, each of which hands CullBy a reading and an axis. Set targetValue and flag before
 * calling one.
 */
#include "world/tools/selector/SelectorTransformCondition.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SelectorTransformCondition::Describe(TypeInfo<SelectorTransformCondition>& type) {
    using Self = SelectorTransformCondition;
    type.Base<SelectorCondition>()
        .Field("targetValue", &Self::targetValue)
        .Field("flag", &Self::flag)
        .Method("CullTranformLocalPositionX", &Self::CullTranformLocalPositionX)
        .Method("CullTranformLocalPositionY", &Self::CullTranformLocalPositionY)
        .Method("CullTranformLocalPositionZ", &Self::CullTranformLocalPositionZ)
        .Method("CullTranformLocalRotationX", &Self::CullTranformLocalRotationX)
        .Method("CullTranformLocalRotationY", &Self::CullTranformLocalRotationY)
        .Method("CullTranformLocalRotationZ", &Self::CullTranformLocalRotationZ)
        .Method("CullTranformLocalScaleX", &Self::CullTranformLocalScaleX)
        .Method("CullTranformLocalScaleY", &Self::CullTranformLocalScaleY)
        .Method("CullTranformLocalScaleZ", &Self::CullTranformLocalScaleZ);
}

bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    return (flag == 0 && a == b) || (flag == 1 && a > b) || (flag == -1 && a < b);
}

// The reading is a pointer to a Transform getter, and the index picks x, y or z as 0, 1 or 2.
void SelectorTransformCondition::CullBy(Vec3 (Transform::*reading)() const, int axisIndex) const {
    KeepIf([&](const Component& result) {
        const float value = (result.GetTransform().*reading)()[axisIndex];
        // An angle that was written as 30 does not read back as exactly that.
        const bool isSame = std::abs(value - targetValue) < 1e-3f;
        // A near value is replaced by the target so that the exact comparison sees them as equal.
        // With a target of 30, a reading of 30.0004 is kept by flag 0 and dropped by flag 1.
        return CompareFloat(isSame ? targetValue : value, targetValue, flag);
    });
}

}  // namespace kerbside
