#pragma once

#include <vector>

#include "engine/content/Template.h"

namespace kerbside {

class Map;
class ParkingLotControl;

/// What the builders that draw their tiles in play have in common. A road has four seasons, each
/// as long as the spring list, and within a season no tile comes twice. It may run over itself.
class RandomRoad : public Component {
public:
    bool auotoCreat = true;  ///< Starts building as soon as it is created.
    std::vector<Template> springMapList;
    Template Start;
    Template End;

    std::vector<Template> resourceMapList;  ///< The tiles of the season being laid.
    std::vector<int> usedMapIndex;          ///< Those of them that are on the road.
    std::vector<Ref<Map>> loadMapList;      ///< The laid tiles, in the road's order.
    std::vector<Vec2> mapIndex;             ///< The drawn tiles' cells.
    int nowIndex = 0;                       ///< Tiles drawn so far.
    Vec2 nowVec;                            ///< The cell that the road has reached.
    Ref<ParkingLotControl> startParkingLot;
    Ref<ParkingLotControl> finalParkingLot;

    static void Describe(TypeInfo<RandomRoad>& type);

    virtual void CreatRoad() = 0;
    /// Fills `resourceMapList`. Seasons go from 0, spring, to 3.
    virtual void GetMapResource(int season) = 0;
    /// Lays one of the season's unused tiles, if there is one.
    void Creatone();
    void CreatStart();
    void CreatEnd();
    /// Stops a road that is still growing and destroys all that is below the builder.
    void ClearRoad();

    void OnCreate() override;

protected:
    static constexpr int seasonCount = 4;

    void BeginSeason(int season);
    virtual void OnTileDrawn(const Map& /*tile*/) {}

private:
    /// None when the template is not a tile.
    Ref<Map> Lay(const Template& source, Vec2 cell, Vec3 angles);
    /// The direction in which the road leaves its last tile.
    Vec2 Exit() const;
    void Append(Map& tile);
};

}  // namespace kerbside
