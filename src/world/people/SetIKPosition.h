#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;

/// Keeps one of a figure's hands or feet on a target, whatever the clip does.
class SetIKPosition : public Component {
public:
    Ref<Transform> target;
    Ref<Animator> animator;
    Limb type = Limb::LeftFoot;

    static void Describe(TypeInfo<SetIKPosition>& info);

    /// For designers: takes this object's animator, and the child that is named after the limb.
    void GetChildTarget();

    void OnLateFrame() override;
    void OnDisable() override;
};

}  // namespace kerbside
