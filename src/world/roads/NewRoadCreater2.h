#pragma once

#include "world/roads/RandomRoad.h"

namespace kerbside {

/// Lays a whole random road at once, with the spring tiles in every season.
class NewRoadCreater2 : public RandomRoad {
public:
    void CreatRoad() override;
    void GetMapResource(int /*season*/) override { resourceMapList = springMapList; }
};

}  // namespace kerbside
