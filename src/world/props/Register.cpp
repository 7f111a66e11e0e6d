/*
 * Adds the prop components to a type registry, one call for each type. A new component needs its
 * own call here. TransformInfo has none, as it is a plain value that a component holds.
 */
#include "world/props/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/props/BarrierCarLoader.h"
#include "world/props/BarrierCarRandomCreatorPoint.h"
#include "world/props/Beacons.h"
#include "world/props/DoorTrigger.h"
#include "world/props/LampCull.h"
#include "world/props/Light_OnOff.h"
#include "world/props/RandomStopPosition.h"
#include "world/props/StationDoor.h"

namespace kerbside {

void RegisterProps(TypeRegistry& types) {
    types.Add<AlarmLamp>();
    types.Add<BarrierCarLoader>();
    types.Add<BarrierCarRandomCreatorPoint>();
    types.Add<ColorDoor>();
    types.Add<DoorTrigger>();
    types.Add<LampCull>();
    types.Add<LightChange>();
    types.Add<Light_OnOff>();
    types.Add<Pai>();
    types.Add<RandomStopPosition>();
    types.Add<StationDoor>();
}

}  // namespace kerbside
