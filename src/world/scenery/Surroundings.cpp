/*
 * Surrounds the road tiles with land in three passes: it collects the tiles' cells, removes land
 * that is in the way, then fills the free neighbours. `lands` remembers what was placed, so that
 * `Fill` can run again.
 */
#include "world/scenery/Surroundings.h"

#include <algorithm>

#include "engine/scene/TypeInfo.h"
#include "world/roads/Map.h"
#include "world/roads/RoadGrid.h"

namespace kerbside {

void Surroundings::Describe(TypeInfo<Surroundings>& type) {
    type.Field("land", &Surroundings::land);
}

void Surroundings::Fill() {
    const auto cellOf = [](const SceneMember& member) {
        return grid::CellAt(member.GetTransform().Position());
    };
    std::vector<Vec2> tiles;
    for (const Ref<Map>& tile : GetComponentsInChildren<Map>()) {
        // Land may carry a `Map` too. Counted as a tile, it would get land around itself and
        // spread with each call.
        if (std::count(lands.begin(), lands.end(), tile->GetObject()) == 0)
            tiles.push_back(cellOf(*tile));
    }

    std::vector<Vec2> taken = tiles;
    for (const Ref<SceneObject>& old : lands) {
        if (!old) continue;
        // A builder that clears its road switches off what it is about to destroy.
        if (!old->IsActive() || std::ranges::count(tiles, cellOf(*old)) > 0) {
            DestroyNow(old);
        } else {
            taken.push_back(cellOf(*old));
        }
    }
    // Drops the entries that are null after the destruction above.
    std::erase(lands, nullptr);

    for (const Vec2& tile : tiles) {
        for (int i = 0; i < 9; ++i) {
            // Walks the 3 by 3 block: 0 is (-1, -1), 5 is (1, 0), and 4 is the tile itself,
            // already taken.
            const Vec2 cell = tile + Vec2(i % 3 - 1, i / 3 - 1);
            if (std::ranges::count(taken, cell) > 0) continue;
            // Neighbouring tiles share free cells, so each is marked at once to get land a single
            // time.
            taken.push_back(cell);
            lands.push_back(Instantiate(land, {GetTransform(), grid::PositionOf(cell)}));
        }
    }
}

}  // namespace kerbside
