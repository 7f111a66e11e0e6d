#include "level/mission/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/mission/BusDoor.h"
#include "level/mission/BusRoadInfo.h"
#include "level/mission/ChainEnds.h"
#include "level/mission/EasyPrefabNode.h"
#include "level/mission/GuideNodeReward.h"
#include "level/mission/GuidePointNode.h"
#include "level/mission/MissionNode.h"
#include "level/mission/NPCStartRunNode.h"
#include "level/mission/SetCarPositionNode.h"

namespace kerbside {

void RegisterMission(TypeRegistry& types) {
    types.Add<BusDoor>();
    types.Add<BusRoadInfo>();
    types.Add<EasyPrefabNode>();
    types.Add<GuideNodeReward>();
    types.Add<GuidePointNode>();
    types.Add<MissionNode>();
    types.Add<NPCStartRunNode>();
    types.Add<SetCarPositionNode>();
    types.Add<NodeStart>();
    types.Add<SuccessNode>();
}

}  // namespace kerbside
