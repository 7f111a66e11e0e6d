/*
 * Gives an animator the goal for one limb in each late frame, and clears that goal when the
 * component is disabled. Without an animator both hooks do nothing. GetChildTarget fills in the
 * animator and the target, which can also be set as fields.
 */
#include "world/people/SetIKPosition.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enums.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SetIKPosition::Describe(TypeInfo<SetIKPosition>& info) {
    info.Field("target", &SetIKPosition::target)
        .Field("animator", &SetIKPosition::animator)
        .Field("type", &SetIKPosition::type)
        .Method("GetChildTarget", &SetIKPosition::GetChildTarget);
}

void SetIKPosition::GetChildTarget() {
    animator = GetComponent<Animator>();
    target = GetTransform().Find(EnumName(type));
}

void SetIKPosition::OnLateFrame() {
    if (animator) animator->SetGoal(type, target);
}

void SetIKPosition::OnDisable() {
    if (animator) animator->SetGoal(type, nullptr);
}

}  // namespace kerbside
