#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Gives its object the colliders that the model of its `MeshRenderer` marks, as a planted prop
/// has them, for furniture that a template places by hand.
class ModelColliders : public Component {
public:
    static void Describe(TypeInfo<ModelColliders>& type);

    void OnCreate() override;
};

}  // namespace kerbside
