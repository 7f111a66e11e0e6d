/*
 * Keeps an animal's `Inwater` flag up to date by casting a ray at a fixed interval, first half a
 * second after the start.
 */
#include "world/animals/WaterFix.h"

#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"
#include "world/animals/AnimalAINpcWater.h"

namespace kerbside {

void WaterFix::Describe(TypeInfo<WaterFix>& type) {
    type.Field("layer", &WaterFix::layer)
        .Field("aiNpcWater", &WaterFix::aiNpcWater)
        .Method("Probe", &WaterFix::Probe);
}

void WaterFix::OnStart() {
    if (!aiNpcWater) aiNpcWater = GetComponentInParents<AnimalAINpcWater>();
    CallRepeating("Probe", 0.5f, 0.5f);
}

void WaterFix::Probe() {
    const auto below = PerRun<Physics>().CastRay(GetTransform().Position(), -axis::up, 1, layer);
    // A ray that hits nothing leaves the flag as it was, so the last known answer holds until
    // there is ground again.
    if (below) aiNpcWater->Inwater = LayerMask::Of({"Water"}).Contains(below->collider->Layer());
}

}  // namespace kerbside
