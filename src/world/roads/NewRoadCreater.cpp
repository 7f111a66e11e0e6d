/*
 * Grows the road in a task that runs alongside the game. Each season loads its tile list, then a
 * tile is laid and the surroundings are filled every ten seconds; the end tile follows the last
 * wait. The base class calls OnTileDrawn after laying a drawn tile, and certain counts add a wall
 * there.
 */
#include "world/roads/NewRoadCreater.h"

#include <array>

#include "engine/scene/TypeInfo.h"
#include "world/roads/Map.h"
#include "world/roads/RoadGrid.h"
#include "world/scenery/Surroundings.h"

namespace kerbside {
namespace {

constexpr float secondsPerTile = 10;
constexpr std::array walledTiles{12, 24, 36};

}  // namespace

void NewRoadCreater::Describe(TypeInfo<NewRoadCreater>& type) {
    type.Base<RandomRoad>()
        .Field("summerMapList", &NewRoadCreater::summerMapList)
        .Field("autumnMapList", &NewRoadCreater::autumnMapList)
        .Field("winterMapList", &NewRoadCreater::winterMapList)
        .Field("RoadWall", &NewRoadCreater::RoadWall)
        .Method("WaitToCreat", &NewRoadCreater::WaitToCreat);
}

void NewRoadCreater::GetMapResource(int season) {
    if (season < 0 || season >= seasonCount) return;
    const std::array lists{&springMapList, &summerMapList, &autumnMapList, &winterMapList};
    resourceMapList = *lists[static_cast<size_t>(season)];
    // Trims a copy, so the season's own list keeps its length. With 9 spring tiles, 12 summer
    // tiles are cut to 9, but 7 stay 7.
    resourceMapList.resize(std::min(resourceMapList.size(), springMapList.size()));
}

Task NewRoadCreater::WaitToCreat() {
    CreatStart();
    for (int season = 0; season < seasonCount; ++season) {
        BeginSeason(season);
        for (size_t left = resourceMapList.size(); left > 0; --left) {
            Creatone();
            FillSurroundings();
            co_await Seconds(secondsPerTile);
        }
    }
    CreatEnd();
    FillSurroundings();
}

void NewRoadCreater::OnTileDrawn(const Map& tile) {
    // The count already includes this tile, so 12 means the twelfth.
    if (!RoadWall || std::ranges::count(walledTiles, nowIndex) == 0) return;
    Instantiate(RoadWall, {.position = tile.GetTransform().Position(),
                           .rotation = FromAngles(grid::AnglesFacing(tile.outMapVec))});
}

void NewRoadCreater::FillSurroundings() {
    if (const auto surroundings = GetComponent<Surroundings>()) surroundings->Fill();
}

}  // namespace kerbside
