/*
 * Moves an object to a local target position, then puts its direct children back where they were
 * in the world.
 */
#include "ui/utilities/AnchorLocalPosition.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void AnchorLocalPosition::Describe(TypeInfo<AnchorLocalPosition>& type) {
    type.Field("anchorValue", &AnchorLocalPosition::anchorValue)
        .Field("targetPosition", &AnchorLocalPosition::targetPosition)
        .Method("Reset", &AnchorLocalPosition::Reset)
        .Method("SetToAnchorPositionWithoutChangeChildren",
                &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren",
                &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
}

void AnchorLocalPosition::Reset() {
    targetPosition = GetTransform().LocalPosition();
}

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    // Starts from the present position, so repeated calls add up: a factor of 0.5 takes 100 to 50,
    // then to 25.
    targetPosition = GetTransform().LocalPosition() * anchorValue;
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    Transform& transform = GetTransform();
    const Vec3 before = transform.Position();
    transform.SetLocalPosition(targetPosition);
    // Measured in world space after the move, because the parents' rotation and scale affect it.
    // If the object goes from x 10 to 25, a child is carried along by 15 and is then set back by
    // 15.
    const Vec3 displacement = transform.Position() - before;
    for (Transform* child : transform.ChildList())
        child->SetPosition(child->Position() - displacement);
}

}  // namespace kerbside
