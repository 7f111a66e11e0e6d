/*
 * Thins a list of objects down to a random few: the survivors are drawn and taken off the list,
 * then what is left on it is handed over for destruction.
 */
#include "world/tools/RandomDestroy.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RandomDestroy::Describe(TypeInfo<RandomDestroy>& type) {
    type.Field("keepCount", &RandomDestroy::keepCount)
        .Field("targetList", &RandomDestroy::targetList)
        .Method("RandomDestroyObject", &RandomDestroy::RandomDestroyObject);
}

void RandomDestroy::RandomDestroyObject() {
    ExtensityMethod::ClearNullItem(targetList);
    // With five different targets and a keepCount of 2, three are left to destroy; with 5 or more,
    // none is.
    for (int kept = 0; kept < keepCount && !targetList.empty(); ++kept) {
        std::erase(targetList, Random::Pick(targetList));
    }
    ExtensityMethod::ClearListItemGameObject(targetList);
}

}  // namespace kerbside
