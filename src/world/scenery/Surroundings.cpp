#include "world/scenery/Surroundings.h"

#include <algorithm>

#include "engine/scene/TypeInfo.h"
#include "world/roads/Map.h"
#include "world/roads/RoadGrid.h"

namespace kerbside {

void Surroundings::Describe(TypeInfo<Surroundings>& type) {
    type.Field("land", &Surroundings::land);
}

void Surroundings::OnStart() {
    std::vector<Vec2> tiles;
    for (const Ref<Map>& tile : GetComponentsInChildren<Map>()) {
        tiles.push_back(grid::CellAt(tile->GetTransform().Position()));
    }
    std::vector<Vec2> taken = tiles;
    for (const Vec2& tile : tiles) {
        for (int i = 0; i < 9; ++i) {
            const Vec2 cell = tile + Vec2(i % 3 - 1, i / 3 - 1);
            if (std::find(taken.begin(), taken.end(), cell) != taken.end()) continue;
            taken.push_back(cell);
            Instantiate(land, {GetTransform(), grid::PositionOf(cell)});
        }
    }
}

}  // namespace kerbside
