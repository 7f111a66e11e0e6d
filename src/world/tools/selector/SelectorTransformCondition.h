#pragma once

#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

/// Keeps the results for which one number of the pose compares to a value as asked.
class SelectorTransformCondition : public SelectorCondition {
public:
    float targetValue = 0;
    int flag = 0;  ///< 0 keeps the equal, 1 the greater and -1 the less; any other keeps nothing.

    static void Describe(TypeInfo<SelectorTransformCondition>& type);

    static bool CompareFloat(float a, float b, int flag);

    void CullTranformLocalPositionX() { CullBy(&Transform::LocalPosition, 0); }
    void CullTranformLocalPositionY() { CullBy(&Transform::LocalPosition, 1); }
    void CullTranformLocalPositionZ() { CullBy(&Transform::LocalPosition, 2); }

    // Despite their names, these go by the angles in the world, from 0 to 360.
    void CullTranformLocalRotationX() { CullBy(&Transform::Angles, 0); }
    void CullTranformLocalRotationY() { CullBy(&Transform::Angles, 1); }
    void CullTranformLocalRotationZ() { CullBy(&Transform::Angles, 2); }

    void CullTranformLocalScaleX() { CullBy(&Transform::LocalScale, 0); }
    void CullTranformLocalScaleY() { CullBy(&Transform::LocalScale, 1); }
    void CullTranformLocalScaleZ() { CullBy(&Transform::LocalScale, 2); }

private:
    void CullBy(Vec3 (Transform::*reading)() const, int axisIndex) const;
};

}  // namespace kerbside
