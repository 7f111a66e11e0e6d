/*
 * Finds solid ground with a ray cast down through a span around a position, and sets its object
 * there with a lift. The static overload does the search; the other one supplies the component's
 * settings and the optional lean. SetTOGround switches the object off around the probe, and can
 * let the ground itself settle first.
 */
#include "world/placement/SetGroundPositionExample.h"

#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"
#include "world/placement/OnGround.h"
#include "world/placement/SetGroundPosition.h"

namespace kerbside {

void SetGroundPositionExample::Describe(TypeInfo<SetGroundPositionExample>& type) {
    type.Base<GroundSettler>()
        .Field("setUpDirection", &SetGroundPositionExample::setUpDirection)
        .Field("checkGroudObject", &SetGroundPositionExample::checkGroudObject)
        .Field("positionType", &SetGroundPositionExample::positionType);
}

SetGroundPositionExample::Ground SetGroundPositionExample::GetGroundPosition(
    Vec3 sourcePosition, int detectOffset, LayerMask layerMask, GroundPositionType groundType) {
    // Ground that is level with the position is both above and below it, whatever the rounding.
    constexpr float level = 1e-4f;
    const auto reach = static_cast<float>(detectOffset);
    const Vec3 top = sourcePosition + axis::up * reach;
    for (const RayHit& hit : PerRun<Physics>().CastRayAll(top, -axis::up, 2 * reach, layerMask)) {
        // With the position at 3, a hit at 3.5 rises by 0.5, so Lower passes over it and looks
        // further down. Higher does the same with a hit at 2.5.
        const float rise = hit.point.y - sourcePosition.y;
        const bool isOnWrongSide = (groundType == GroundPositionType::Lower && rise > level) ||
                                   (groundType == GroundPositionType::Higher && rise < -level);
        // No trigger counts here, whatever its name, unlike in SetGroundPosition.
        if (!hit.collider->trigger && !isOnWrongSide) return {hit.point, hit.normal, hit.collider};
    }
    // Callers tell a miss by the empty collider, since the position looks like any other.
    return {.position = sourcePosition};
}

SetGroundPositionExample::Ground SetGroundPositionExample::GetGroundPosition(
    Vec3 sourcePosition, GroundPositionType groundType) {
    Ground ground = GetGroundPosition(sourcePosition, groundDetectOffset, groundLayer, groundType);
    // A miss has a zero normal, which gives no direction to lean to.
    if (setUpDirection && ground.collider) OnGround::Lean(GetTransform(), ground.normal);
    return ground;
}

void SetGroundPositionExample::SetTOGround() {
    // Or the probe would find the object's own colliders.
    GetObject().SetActive(false);
    Ground ground = GetGroundPosition(GetTransform().Position(), positionType);
    if (checkGroudObject && ground.collider) {
        // The component is looked for from the collider upward, so the collider may be just one
        // part of a larger support.
        if (const auto support = ground.collider->GetComponentInParents<SetGroundPosition>()) {
            support->SetTOGround();
            // Settling may have moved the support, which makes the first hit out of date. This
            // object has not moved yet, so the second probe covers the same span.
            ground = GetGroundPosition(GetTransform().Position(), positionType);
        }
    }
    groundPosiiton = ground.position + axis::up * upOffset;
    GetTransform().SetPosition(groundPosiiton);
    GetObject().SetActive(true);
}

}  // namespace kerbside
