#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/scenery/Planting.h"

namespace kerbside {

/// Plants scenery over the tile, or the part of a tile, that is its parent, around the road that it
/// lies on. It does so when it starts, by which time the tile has switched off the other
/// environments' dressings.
class Dressing : public Component {
public:
    std::string folder;               ///< Of the plantings' models.
    std::vector<Planting> plantings;  ///< The earlier ones have first choice of the ground.

    static void Describe(TypeInfo<Dressing>& type);

    void OnStart() override;
};

}  // namespace kerbside
