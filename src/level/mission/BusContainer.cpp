/*
 * Keeps the passengers aboard in a list and hands them out at random, removing each as it is
 * taken.
 */
#include "level/mission/BusContainer.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "world/people/PeoplePrefabLoader.h"

namespace kerbside {

void BusContainer::Describe(TypeInfo<BusContainer>& type) {
    type.Field("peoplePrefabLoader", &BusContainer::peoplePrefabLoader)
        .Method("GetRandomInBusPerson", &BusContainer::GetRandomInBusPerson);
}

Ref<NPCPersonControl> BusContainer::GetRandomInBusPerson() {
    if (inbusPersons.empty()) return nullptr;
    // The upper bound is exclusive: three passengers give index 0 or 1, and a single one gives 0.
    const auto at =
        inbusPersons.begin() + Random::Range(0, static_cast<int>(inbusPersons.size()) - 1);
    const Ref<NPCPersonControl> person = *at;
    inbusPersons.erase(at);
    return person;
}

}  // namespace kerbside
