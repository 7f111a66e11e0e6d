/*
 * Draws passenger templates from a pool and starts a new round from the used ones once the pool
 * has run dry.
 */
#include "world/people/PeoplePrefabLoader.h"

#include "engine/scene/TypeInfo.h"
#include "world/people/DancePeople.h"
#include "world/people/DrawInto.h"

namespace kerbside {

void PeoplePrefabLoader::Describe(TypeInfo<PeoplePrefabLoader>& type) {
    type.Field("dancePeoplePrefabList", &PeoplePrefabLoader::dancePeoplePrefabList)
        .Field("usedDancePeoplePrefabList", &PeoplePrefabLoader::usedDancePeoplePrefabList);
}

Ref<DancePeople> PeoplePrefabLoader::RandomDancePeoplePrefab() {
    // The swap empties the used list as it refills the pool. With three templates, the fourth call
    // is the first to swap.
    if (dancePeoplePrefabList.empty()) dancePeoplePrefabList.swap(usedDancePeoplePrefabList);
    const Template drawn = DrawInto(dancePeoplePrefabList, usedDancePeoplePrefabList);
    // With both lists empty there is no template to take a component from.
    return drawn ? drawn.Get<DancePeople>() : nullptr;
}

}  // namespace kerbside
