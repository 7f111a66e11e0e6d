/*
 * Hands the traffic component types to the registry it is given. They are named only as template
 * arguments, so their headers have to be included here. The list is alphabetical, and a component
 * left out is not registered by this call.
 */
#include "world/traffic/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/traffic/AICar.h"
#include "world/traffic/Motorist.h"
#include "world/traffic/NPCCarGuider.h"
#include "world/traffic/NPCExitTrigger.h"
#include "world/traffic/NPCSpeedControl.h"
#include "world/traffic/RCCAIControl.h"
#include "world/traffic/TownTraffic.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {

void RegisterTraffic(TypeRegistry& types) {
    types.Add<AICar>();
    types.Add<Motorist>();
    types.Add<NPCCarGuider>();
    types.Add<NPCExitTrigger>();
    types.Add<NPCSpeedControl>();
    types.Add<RCCAIControl>();
    types.Add<TownTraffic>();
    types.Add<TrafficPointInfo>();
}

}  // namespace kerbside
