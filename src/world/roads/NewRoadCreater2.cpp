/*
 * Draws four seasons of tiles in one call; the start can follow them, since CreatStart inserts it
 * in front.
 */
#include "world/roads/NewRoadCreater2.h"

namespace kerbside {

void NewRoadCreater2::CreatRoad() {
    for (int season = 0; season < seasonCount; ++season) {
        BeginSeason(season);
        for (size_t i = 0; i < springMapList.size(); ++i) Creatone();
    }
    CreatStart();
    CreatEnd();
}

}  // namespace kerbside
