/*
 * Puts a transform half a metre above the ground that a ray finds, measured along the world's up
 * axis.
 */
#include "world/placement/OnTerrain.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void OnTerrain::Describe(TypeInfo<OnTerrain>& type) {
    type.Field("layer", &OnTerrain::layer).Method("setOnTerrain", &OnTerrain::setOnTerrain);
}

void OnTerrain::Drop(Transform& transform, LayerMask ground) {
    // Down is tried first, so ground below wins even when there is some closer above.
    for (const Vec3& way : {-axis::up, axis::up}) {
        if (const auto hit = PerRun<Physics>().CastRay(transform.Position(), way, 100, ground)) {
            transform.SetPosition(hit->point + axis::up * 0.5f);
            // Leaving here keeps the error for the case where both rays have missed.
            return;
        }
    }
    Log::Error("生成物体错误！！！");
}

void OnTerrain::setOnTerrain() {
    Drop(GetTransform(), layer);
}

}  // namespace kerbside
