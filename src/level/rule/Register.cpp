/*
 * Adds the level rule, its arrow positions and its trigger components to the given registry; a new
 * component of this group needs its own line here.
 */
#include "level/rule/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/rule/ArrowPositionList.h"
#include "level/rule/CarParkGameRule.h"
#include "level/rule/LevelTriggers.h"

namespace kerbside {

void RegisterRule(TypeRegistry& types) {
    types.Add<ArrowPositionList>();
    types.Add<CarParkGameRule>();
    types.Add<CarPassCheck>();
    types.Add<GoodTriger>();
    types.Add<MotorMissionPoint>();
    types.Add<OutSideTriger>();
}

}  // namespace kerbside
