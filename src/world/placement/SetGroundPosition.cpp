/*
 * Finds the ground with one ray cast down through a span centred on a position, and sets an object
 * there with a lift. The search is static, so other components can use it without an instance.
 */
#include "world/placement/SetGroundPosition.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"

namespace kerbside {

Vec3 SetGroundPosition::GetGroundPosition(Vec3 sourcePosition, int detectOffset,
                                          LayerMask layerMask) {
    const auto reach = static_cast<float>(detectOffset);
    const Vec3 top = sourcePosition + axis::up * reach;
    // For a height of 3 and an offset of 1, the ray runs from 4 down to 2. The first hit that
    // counts is the highest only because hits are taken from the top down, so their order matters.
    for (const RayHit& hit : PerRun<Physics>().CastRayAll(top, -axis::up, 2 * reach, layerMask)) {
        if (!hit.collider->trigger || Contains(hit.collider->Name(), "Ground")) return hit.point;
    }
    return sourcePosition - axis::up * reach;
}

Vec3 SetGroundPosition::GetGroundPosition(Vec3 sourcePosition) const {
    return GetGroundPosition(sourcePosition, groundDetectOffset, groundLayer);
}

void SetGroundPosition::SetToGroundPosiiton(SceneObject& targetObject, float targetUpOffset) {
    // Or the probe would find the object's own colliders.
    targetObject.SetActive(false);
    // Without ground in reach, the default values lower the object by 0.95 at each call: 1 down
    // and 0.05 up.
    groundPosiiton =
        GetGroundPosition(targetObject.GetTransform().Position()) + axis::up * targetUpOffset;
    targetObject.GetTransform().SetPosition(groundPosiiton);
    targetObject.SetActive(true);
}

void SetGroundPosition::SetTOGround() {
    SetToGroundPosiiton(GetObject(), upOffset);
}

}  // namespace kerbside
