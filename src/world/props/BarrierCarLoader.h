#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The cars that may stand parked in the player's way.
class BarrierCarLoader : public Component {
public:
    std::vector<Template> barrierCarPrefabs;

    static void Describe(TypeInfo<BarrierCarLoader>& type);

    /// Names nothing when the list is empty.
    Template GetRandomBarrierCarPrefab(bool getCarAreaPrefab = false) const;
};

}  // namespace kerbside
