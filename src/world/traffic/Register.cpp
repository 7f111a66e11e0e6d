#include "world/traffic/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/traffic/NPCCarGuider.h"
#include "world/traffic/NPCExitTrigger.h"
#include "world/traffic/NPCSpeedControl.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {

void RegisterTraffic(TypeRegistry& types) {
    types.Add<NPCCarGuider>();
    types.Add<NPCExitTrigger>();
    types.Add<NPCSpeedControl>();
    types.Add<TrafficPointInfo>();
}

}  // namespace kerbside
