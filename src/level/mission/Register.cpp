/*
 * Adds the mission's component types to the registry in one call. Each type named here has a
 * Describe of its own or inherits one, and the list is kept in order of name, capitals before
 * small letters.
 */
#include "level/mission/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/mission/BusContainer.h"
#include "level/mission/BusDoor.h"
#include "level/mission/BusParkMission.h"
#include "level/mission/BusRoadInfo.h"
#include "level/mission/ChainEnds.h"
#include "level/mission/EasyPrefabNode.h"
#include "level/mission/EscortNode.h"
#include "level/mission/GetOnBusNode.h"
#include "level/mission/GuideNodeReward.h"
#include "level/mission/GuidePointNode.h"
#include "level/mission/MissionNode.h"
#include "level/mission/NPCStartRunNode.h"
#include "level/mission/SetCarPositionNode.h"

namespace kerbside {

// EscortNode is left out because its constructor is protected: it serves only as the base of the
// two President stops, which are added. A new step type needs a line here to be known to the
// registry.
void RegisterMission(TypeRegistry& types) {
    types.Add<BusContainer>();
    types.Add<BusDoor>();
    types.Add<BusParkMission>();
    types.Add<BusRoadInfo>();
    types.Add<EasyPrefabNode>();
    types.Add<GetOffBusNode>();
    types.Add<GetOnBusNode>();
    types.Add<GuideNodeReward>();
    types.Add<GuidePointNode>();
    types.Add<MissionNode>();
    types.Add<NPCStartRunNode>();
    types.Add<NodeStart>();
    types.Add<PresidentGetOffCar>();
    types.Add<PresidentGetOnCar>();
    types.Add<SetCarPositionNode>();
    types.Add<SuccessNode>();
}

}  // namespace kerbside
