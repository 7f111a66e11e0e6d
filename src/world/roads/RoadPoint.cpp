/*
 * Way points that merge chains where they overlap.
 */
#include "world/roads/RoadPoint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RoadPoint::Describe(TypeInfo<RoadPoint>& type) {
    type.Field("next", &RoadPoint::next).Method("LoadCar", &RoadPoint::LoadCar);
}

void RoadPoint::OnStart() {
    Destroy(GetObject());
}

void RoadPoint::OnTriggerEnter(Collider& other) {
    const auto overlapped = other.GetComponent<RoadPoint>();
    // A link that is already made is not replaced.
    if (next || !overlapped) return;
    // The link is taken over before the point that holds it is destroyed.
    next = overlapped->next;
    Destroy(overlapped->GetObject());
}

}  // namespace kerbside
