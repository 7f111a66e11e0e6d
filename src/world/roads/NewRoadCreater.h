#pragma once

#include "world/roads/RandomRoad.h"

namespace kerbside {

/// Grows a random road while the player drives, a tile every ten seconds, with a wall after the
/// 12th, the 24th and the 36th. A season whose list is shorter than spring's runs out early.
class NewRoadCreater : public RandomRoad {
public:
    std::vector<Template> summerMapList;
    std::vector<Template> autumnMapList;
    std::vector<Template> winterMapList;
    Template RoadWall;  ///< Put in the middle of its tile, with its -Z towards the exit.

    static void Describe(TypeInfo<NewRoadCreater>& type);

    void CreatRoad() override { StartTask("WaitToCreat"); }
    void GetMapResource(int season) override;

private:
    Task WaitToCreat();
    void OnTileDrawn(const Map& tile) override;
    void FillSurroundings();
};

}  // namespace kerbside
