#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

/// Leans its object with the ground below, when asked to.
class OnGround : public Component {
public:
    LayerMask layer;

    static void Describe(TypeInfo<OnGround>& type);

    /// Turns the up axis onto a normal, and keeps the heading.
    static void Lean(Transform& transform, Vec3 normal);
    /// Looks 100 m down. Without ground nothing changes.
    static void Align(Transform& transform, LayerMask ground);
    void setGround() { Align(GetTransform(), layer); }
};

}  // namespace kerbside
