#pragma once

#include "engine/math/Vector.h"

namespace kerbside {

class Transform;
template <class T>
class TypeInfo;

/// A world pose, kept apart from any object.
struct TransformInfo {
    Vec3 position;
    Vec3 rotation;  ///< Degrees.

    static void Describe(TypeInfo<TransformInfo>& type);

    void SaveInfo(const Transform& transform);
    void LoadInfo(Transform& transform) const;
};

}  // namespace kerbside
