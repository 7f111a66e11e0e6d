/*
 * Lays tiles cell by cell and keeps the state of the road for its builders. Creatone draws a tile,
 * lays it in the cell beyond the last exit, has it turned and moves nowVec on. BeginSeason must
 * come before a season's first Creatone, and CreatEnd after the last one, since it continues from
 * the final exit.
 */
#include "world/roads/RandomRoad.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "level/parking/ParkingLotControl.h"
#include "world/roads/Map.h"
#include "world/roads/RoadGrid.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {

void RandomRoad::Describe(TypeInfo<RandomRoad>& type) {
    type.Field("auotoCreat", &RandomRoad::auotoCreat)
        .Field("springMapList", &RandomRoad::springMapList)
        .Field("Start", &RandomRoad::Start)
        .Field("End", &RandomRoad::End)
        .Field("resourceMapList", &RandomRoad::resourceMapList)
        .Field("usedMapIndex", &RandomRoad::usedMapIndex)
        .Field("loadMapList", &RandomRoad::loadMapList)
        .Field("mapIndex", &RandomRoad::mapIndex)
        .Field("nowIndex", &RandomRoad::nowIndex)
        .Field("nowVec", &RandomRoad::nowVec)
        .Field("startParkingLot", &RandomRoad::startParkingLot)
        .Field("finalParkingLot", &RandomRoad::finalParkingLot)
        .Method("CreatRoad", &RandomRoad::CreatRoad)
        .Method("GetMapResource", &RandomRoad::GetMapResource)
        .Method("Creatone", &RandomRoad::Creatone)
        .Method("CreatStart", &RandomRoad::CreatStart)
        .Method("CreatEnd", &RandomRoad::CreatEnd)
        .Method("ClearRoad", &RandomRoad::ClearRoad);
}

void RandomRoad::OnCreate() {
    if (auotoCreat) CreatRoad();
}

void RandomRoad::BeginSeason(int season) {
    GetMapResource(season);
    // The indexes refer to the list just replaced, so old ones would rule out the wrong tiles.
    usedMapIndex.clear();
}

void RandomRoad::Creatone() {
    std::vector<int> unused;
    for (int i = 0; i < std::ssize(resourceMapList); ++i) {
        if (std::ranges::count(usedMapIndex, i) == 0) unused.push_back(i);
    }
    if (unused.empty()) return;
    // Marked as used before it is laid, so a template that is not a tile is also drawn only once.
    const int drawn = usedMapIndex.emplace_back(Random::Pick(unused));

    // The first tile goes to cell (0, 1), whatever exit the start tile has. If its own exit is (1,
    // 0), the second goes to (1, 1).
    const Vec2 entry = nowIndex == 0 ? grid::firstDirection : Exit();
    const Ref<Map> tile = Lay(resourceMapList[static_cast<size_t>(drawn)], nowVec + entry, {});
    if (!tile) return;
    // Comes before Append, so that the new lane is there when the previous tile looks for its
    // sequel.
    tile->ChooseRotateRandom(entry.x, entry.y);
    Append(*tile);
    nowVec += entry;
    mapIndex.push_back(nowVec);
    ++nowIndex;
    OnTileDrawn(*tile);
}

void RandomRoad::CreatStart() {
    const Ref<Map> tile = Lay(Start, {}, {});
    if (!tile) return;
    // Goes to the front, since drawn tiles may already be in the list. The start lies in cell (0,
    // 0) and changes neither nowVec nor nowIndex.
    loadMapList.insert(loadMapList.begin(), tile);
    startParkingLot = tile->GetComponentInChildren<ParkingLotControl>();
}

void RandomRoad::CreatEnd() {
    const Vec2 entry = Exit();
    // An entry of (0, 1) turns the end tile by 180 degrees.
    const Ref<Map> tile = Lay(End, nowVec + entry, grid::AnglesFacing(entry));
    if (!tile) return;
    tile->Enter(entry);
    Append(*tile);
    nowVec += entry;
    finalParkingLot = tile->GetComponentInChildren<ParkingLotControl>();
}

void RandomRoad::ClearRoad() {
    // A road still growing would go on laying its tiles onto the next one.
    StopAllTasks();
    nowIndex = 0;
    nowVec = {};
    usedMapIndex.clear();
    resourceMapList.clear();
    loadMapList.clear();
    mapIndex.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        // Until the frame ends it would lend its lane to a road that follows at once.
        child->GetObject().SetActive(false);
        ExtensityMethod::DestroyObject(child->GetObject());
    }
}

Ref<Map> RandomRoad::Lay(const Template& source, Vec2 cell, Vec3 angles) {
    // Checked before instantiating, so that a template without a Map leaves no object behind.
    if (!source || !source.Get<Map>()) return nullptr;
    // The tile becomes a child of the builder, which is how ClearRoad finds it.
    const Ref<SceneObject> tile =
        Instantiate(source, {GetTransform(), grid::PositionOf(cell), FromAngles(angles)});
    tile->SetName(source.Root()->Name());
    return tile->GetComponent<Map>();
}

Vec2 RandomRoad::Exit() const {
    const Ref<Map> last = loadMapList.empty() ? nullptr : loadMapList.back();
    return last ? last->outMapVec : grid::firstDirection;
}

void RandomRoad::Append(Map& tile) {
    // The end of the last lane may have looked for its sequel before there was one.
    if (!loadMapList.empty() && loadMapList.back()) {
        for (const auto& branch : loadMapList.back()->GetComponentsInChildren<TrafficPointInfo>()) {
            branch->AutoGetNextTarget();
        }
    }
    // Added after the loop, which needs back() to be the previous tile.
    loadMapList.emplace_back(tile);
}

}  // namespace kerbside
