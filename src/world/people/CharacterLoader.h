#pragma once

#include <vector>

#include "engine/content/Template.h"

namespace kerbside {

/// The figures that may take a placeholder's place.
class CharacterLoader : public Component {
public:
    std::vector<Template> policePrefabList;
    std::vector<Template> peoplePrefabList;

    static void Describe(TypeInfo<CharacterLoader>& type);

    /// Names nothing when the list is empty.
    Template GetRandomPrefab(bool isPolice) const;
};

}  // namespace kerbside
