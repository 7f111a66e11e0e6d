#include "level/mission/BusRoadInfo.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void BusRoadInfo::Describe(TypeInfo<BusRoadInfo>& type) {
    type.Field("list", &BusRoadInfo::list).Field("NPCPosition", &BusRoadInfo::NPCPosition);
}

}  // namespace kerbside
