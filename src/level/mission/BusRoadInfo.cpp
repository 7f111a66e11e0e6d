/*
 * Passes door requests on to the vehicle's BusDoor.
 */
#include "level/mission/BusRoadInfo.h"

#include "engine/scene/TypeInfo.h"
#include "level/mission/BusDoor.h"

namespace kerbside {

void BusRoadInfo::Describe(TypeInfo<BusRoadInfo>& type) {
    type.Field("list", &BusRoadInfo::list)
        .Field("NPCPosition", &BusRoadInfo::NPCPosition)
        .Method("SetDoorOpen", &BusRoadInfo::SetDoorOpen);
}

void BusRoadInfo::SetDoorOpen(bool open) {
    // The search starts at the root because the door need not lie below this object. It is
    // repeated at each call, and finding no door is allowed.
    if (const auto door = GetTransform().Root().GetComponentInChildren<BusDoor>()) {
        door->SetOpen(open);
    }
}

}  // namespace kerbside
