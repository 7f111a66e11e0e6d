#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

/// A marker that can be put half a metre above the ground.
class OnTerrain : public Component {
public:
    LayerMask layer;

    static void Describe(TypeInfo<OnTerrain>& type);

    /// Looks 100 m down and then up. Without ground it logs an error and moves nothing.
    static void Drop(Transform& transform, LayerMask ground);
    void setOnTerrain();
};

}  // namespace kerbside
