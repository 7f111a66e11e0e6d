/*
 * Draws a random template from the police list or the people list. A draw takes nothing out, so
 * the same figure can come up repeatedly.
 */
#include "world/people/CharacterLoader.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CharacterLoader::Describe(TypeInfo<CharacterLoader>& type) {
    type.Field("policePrefabList", &CharacterLoader::policePrefabList)
        .Field("peoplePrefabList", &CharacterLoader::peoplePrefabList);
}

Template CharacterLoader::GetRandomPrefab(bool isPolice) const {
    return Random::Pick(isPolice ? policePrefabList : peoplePrefabList);
}

}  // namespace kerbside
