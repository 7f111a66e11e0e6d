#pragma once

#include <vector>

#include "engine/content/Template.h"

namespace kerbside {

class DancePeople;

/// Hands out passenger templates, none twice until all have had their turn.
class PeoplePrefabLoader : public Component {
public:
    std::vector<Template> dancePeoplePrefabList;
    std::vector<Template> usedDancePeoplePrefabList;

    static void Describe(TypeInfo<PeoplePrefabLoader>& type);

    /// The template's own component, to be copied. None when the pool is empty.
    Ref<DancePeople> RandomDancePeoplePrefab();
};

}  // namespace kerbside
