/*
 * Adds the chase component types to the registry that the caller passes in: the mission step and
 * its score keeper, the thief and his register, the triggers along the road, and the arrest on the
 * player's vehicle.
 */
#include "world/chase/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/chase/Chase.h"
#include "world/chase/ChaseTriggers.h"
#include "world/chase/ThiefCameraCheck.h"
#include "world/chase/ThiefNode.h"
#include "world/chase/ThiefRoadContorller.h"
#include "world/chase/normalRobberMove.h"
#include "world/chase/playCrashAnim.h"

namespace kerbside {

void RegisterChase(TypeRegistry& types) {
    types.Add<Chase>();
    types.Add<EndTriger>();
    types.Add<TargetThiefCheck>();
    types.Add<ThiefCameraCheck>();
    types.Add<ThiefNode>();
    types.Add<ThiefRoadContorller>();
    types.Add<ThiefRoadPoint>();
    types.Add<carchek>();
    types.Add<dollheck>();
    types.Add<normalRobberMove>();
    types.Add<playCrashAnim>();
}

}  // namespace kerbside
