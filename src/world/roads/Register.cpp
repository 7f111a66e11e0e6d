/*
 * Adds the road components to a type registry, one call for each type. RandomRoad has none, as it
 * is abstract; NewRoadCreater names it as a base in its own description. MapData is a plain value,
 * not a component.
 */
#include "world/roads/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/roads/Map.h"
#include "world/roads/NewRoadCreater.h"
#include "world/roads/NewRoadCreater2.h"
#include "world/roads/RoadLayout.h"
#include "world/roads/RoadLining.h"
#include "world/roads/RoadMapCreator.h"
#include "world/roads/RoadMapLoader.h"
#include "world/roads/RoadPlace.h"
#include "world/roads/RoadPoint.h"
#include "world/roads/RoadStrip.h"

namespace kerbside {

void RegisterRoads(TypeRegistry& types) {
    types.Add<Map>();
    types.Add<NewRoadCreater>();
    types.Add<NewRoadCreater2>();
    types.Add<RoadLayout>();
    types.Add<RoadLining>();
    types.Add<RoadMapCreator>();
    types.Add<RoadMapLoader>();
    types.Add<RoadPlace>();
    types.Add<RoadPoint>();
    types.Add<RoadStrip>();
}

}  // namespace kerbside
