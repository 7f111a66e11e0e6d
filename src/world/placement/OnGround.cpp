/*
 * Tilts a transform to the slope that a ray finds straight below it, without moving it.
 */
#include "world/placement/OnGround.h"

#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void OnGround::Describe(TypeInfo<OnGround>& type) {
    type.Field("layer", &OnGround::layer).Method("setGround", &OnGround::setGround);
}

void OnGround::Lean(Transform& transform, Vec3 normal) {
    // Read first, because setting the up axis can change the heading. If it was 90 and comes out
    // as 70, the turn below adds the missing 20.
    const float heading = transform.Angles().y;
    transform.SetUp(normal);
    transform.Rotate({0, heading - transform.Angles().y, 0});
}

void OnGround::Align(Transform& transform, LayerMask ground) {
    if (const auto hit = PerRun<Physics>().CastRay(transform.Position(), -axis::up, 100, ground)) {
        Lean(transform, hit->normal);
    }
}

}  // namespace kerbside
