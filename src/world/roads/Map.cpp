/*
 * Prepares a road tile for play: it collects and batches the renderers, shows a scenery variant
 * and turns the tile to suit the road. ChooseRotateRandom picks a yaw and an exit from a shared
 * table, then Enter has the tile's RoadLayout lay the lane. The exit stays in outMapVec, from
 * which the builder places the next tile.
 */
#include "world/roads/Map.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Random.h"
#include "engine/content/Template.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/TypeInfo.h"
#include "world/roads/RoadGrid.h"
#include "world/roads/RoadLayout.h"
#include "world/scenery/SceneChanger.h"

namespace kerbside {

void MapData::Describe(TypeInfo<MapData>& type) {
    type.Field("inMap", &MapData::inMap)
        .Field("outRotate", &MapData::outRotate)
        .Field("outMap", &MapData::outMap);
}

void Map::Describe(TypeInfo<Map>& type) {
    type.Field("easy", &Map::easy)
        .Field("medium", &Map::medium)
        .Field("hard", &Map::hard)
        .Field("list", &Map::list)
        .Field("mapDatas", &Map::mapDatas)
        .Field("is90", &Map::is90)
        .Field("outMapVec", &Map::outMapVec)
        .Field("busStop", &Map::busStop)
        .Method("DestoryBusStop", &Map::DestoryBusStop)
        .Method("BatchObj", &Map::BatchObj)
        .Method("SetVisibal", &Map::SetVisibal)
        .Method("SetDisVisibal", &Map::SetDisVisibal);
}

void Map::OnCreate() {
    // Gives the tile a list to show or hide at once; BatchObj gathers it afresh 0.1 s later.
    list = GetComponentsInChildren<Renderer>();
    CallAfter("BatchObj", 0.1f);
}

void Map::OnStart() {
    SceneChanger::ShowVariant(GetObject());
}

void Map::ChooseRotateRandom(float x, float y) {
    const Vec2 entry{x, y};
    mapDatas = Template(is90 ? "RoadMapData/90Road" : "RoadMapData/0Road").Get<Map>()->mapDatas;
    for (const MapData& row : mapDatas) {
        // Yaws and exits are paired by index, so the shorter list sets the limit: three yaws and
        // two exits leave two choices.
        const size_t choices = std::min(row.outMap.size(), row.outRotate.size());
        if (row.inMap != entry || choices == 0) continue;
        const auto choice = static_cast<size_t>(Random::Range(0, static_cast<int>(choices)));
        GetTransform().SetAngles({0, row.outRotate[choice], 0});
        outMapVec = row.outMap[choice];
        // Comes after SetAngles, because the layout converts the entry point into the tile's local
        // space.
        Enter(entry);
        return;
    }
}

void Map::Enter(Vec2 direction) {
    const auto layout = GetComponent<RoadLayout>();
    if (layout && layout->IsCreated()) {
        // This is the centre of the cell before: for a tile at (0, 0, 260) entered in direction
        // (0, 1) it is (0, 0, 130).
        layout->LayLane(GetTransform().Position() - grid::PositionOf(direction));
    }
}

// The layout settles its direction in LayLane, so marks are to be looked up after Enter.
Ref<Transform> Map::FindMark(std::string_view name) const {
    const auto layout = GetComponent<RoadLayout>();
    const auto marks =
        GetTransform().Find(layout && layout->IsReversed() ? "ReturnMarks" : "Marks");
    return marks ? marks->Find(name) : nullptr;
}

void Map::DestoryBusStop() {
    if (!busStop) return;
    // The scenery is planted before the frame ends, and may have the stop's place.
    busStop->GetObject().SetActive(false);
    ExtensityMethod::DestroyObject(busStop->GetObject());
}

void Map::BatchObj() {
    list = GetComponentsInChildren<Renderer>();
    if (!GetComponent<StaticBatch>()) AddComponent<StaticBatch>();
}

void Map::ShowRenderers(bool shown) {
    for (const Ref<Renderer>& renderer : list) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace kerbside
