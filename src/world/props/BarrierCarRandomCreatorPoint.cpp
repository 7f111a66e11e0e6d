/*
 * Creates a car at the spot that its object marks, and then destroys that object. Init does both,
 * at the start or after a delay. On the way the object's transform is saved, the loader picks a
 * template, and the saved position is brought down or up to the ground.
 */
#include "world/props/BarrierCarRandomCreatorPoint.h"

#include "engine/scene/TypeInfo.h"
#include "world/placement/SetGroundPosition.h"
#include "world/props/BarrierCarLoader.h"

namespace kerbside {

void BarrierCarRandomCreatorPoint::Describe(TypeInfo<BarrierCarRandomCreatorPoint>& type) {
    using Point = BarrierCarRandomCreatorPoint;
    type.Field("groundLayer", &Point::groundLayer)
        .Field("groundDetectOffset", &Point::groundDetectOffset)
        .Field("barrierCarLoader", &Point::barrierCarLoader)
        .Field("currentTransformInfo", &Point::currentTransformInfo)
        .Field("createdWithDelay", &Point::createdWithDelay)
        .Method("Init", &Point::Init)
        .Method("CreateBarrierCar", &Point::CreateBarrierCar);
}

void BarrierCarRandomCreatorPoint::OnStart() {
    if (createdWithDelay > 0) {
        // Init is given as a string, so a new name for it must be changed here and in Describe
        // too.
        CallAfter("Init", createdWithDelay);
    } else {
        Init();
    }
}

void BarrierCarRandomCreatorPoint::Init() {
    CreateBarrierCar();
    // Runs even when no car was created, so a point gets only one try.
    Destroy(GetObject());
}

void BarrierCarRandomCreatorPoint::CreateBarrierCar() {
    currentTransformInfo.SaveInfo(GetTransform());
    if (!barrierCarLoader) return;
    InstantiateBarrierCar(currentTransformInfo, barrierCarLoader->GetRandomBarrierCarPrefab());
}

Ref<SceneObject> BarrierCarRandomCreatorPoint::InstantiateBarrierCar(const TransformInfo& info,
                                                                     const Template& car) const {
    if (!car) return nullptr;
    // When no ground is found, this is the point groundDetectOffset below the saved position. No
    // lift is added.
    const Vec3 ground =
        SetGroundPosition::GetGroundPosition(info.position, groundDetectOffset, groundLayer);
    // The car goes under the point's parent, not under the point itself, which Init destroys next.
    return Instantiate(car, {GetTransform().Parent(), ground, FromAngles(info.rotation)});
}

}  // namespace kerbside
