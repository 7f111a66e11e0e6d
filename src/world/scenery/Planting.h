#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"

namespace kerbside {

/// One kind of scenery and where it goes: in a row along each kerb or, given a count, scattered.
struct Planting {
    /// Each copy shows one of these. They are names so that only the shown environment's load.
    std::vector<std::string> models;
    /// What carries the model, with a `MeshRenderer` on its root. A collider there is fitted to it.
    Template prop{"Scenery/Prop"};

    float offset = 0;  ///< Metres from the kerb to a model's origin, at least.
    float spread = 0;  ///< How much further it may be. A scatter without one covers the tile.
    int count = 0;
    float every = 0;   ///< Metres between the copies of a row; 0 packs them side by side.
    float gap = 0;     ///< Metres left between packed copies.
    float start = 0;   ///< Metres along the kerb before the first.
    float chance = 1;  ///< That a place is taken.

    float turn = 0;  ///< Degrees, either way, by which a copy may turn from facing the road.
    Vec2 scale{1};   ///< The least and the most.
    float fade = 0;  ///< By how much one copy may be darker than another, 0 to 1.
    float footprint = 0.97f;  ///< The share of its size that it claims on the ground.

    static void Describe(TypeInfo<Planting>& type);
};

}  // namespace kerbside
