/*
 * Picks a car template from a list on request. Picking leaves the list as it is, so the same car
 * can come up repeatedly.
 */
#include "world/props/BarrierCarLoader.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void BarrierCarLoader::Describe(TypeInfo<BarrierCarLoader>& type) {
    type.Field("barrierCarPrefabs", &BarrierCarLoader::barrierCarPrefabs);
}

Template BarrierCarLoader::GetRandomBarrierCarPrefab(bool /*getCarAreaPrefab*/) const {
    return Random::Pick(barrierCarPrefabs);
}

}  // namespace kerbside
