#include "level/mission/BusDoor.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/rule/CarParkGameRule.h"

namespace kerbside {

void BusDoor::Describe(TypeInfo<BusDoor>& type) {
    type.Field("slide", &BusDoor::slide).Field("slideTime", &BusDoor::slideTime);
}

void BusDoor::OnStart() {
    closed = GetTransform().LocalPosition();
}

void BusDoor::OnFrame() {
    const bool waiting = CarParkGameRule::single && !CarParkGameRule::single->decreaseTime;
    if (std::exchange(isOpen, waiting) == waiting) return;
    tween::LocalPosition(GetTransform(), isOpen ? closed + slide : closed, slideTime);
}

}  // namespace kerbside
