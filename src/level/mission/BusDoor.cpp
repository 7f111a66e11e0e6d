/*
 * Slides the door between its closed place, recorded at the start, and that place plus `slide`.
 * SetOpen relies on OnStart having recorded it.
 */
#include "level/mission/BusDoor.h"

#include "core/NotificationCenter.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void BusDoor::Describe(TypeInfo<BusDoor>& type) {
    type.Field("slide", &BusDoor::slide)
        .Field("slideTime", &BusDoor::slideTime)
        .Property("isOpen", &BusDoor::isOpen)
        .Method("SetOpen", &BusDoor::SetOpen)
        .Method("BusPeopleGoInOver", &BusDoor::BusPeopleGoInOver);
}

void BusDoor::OnStart() {
    closed = GetTransform().LocalPosition();
    NotificationCenter::DefaultCenter()->AddObserver(this, "BusPeopleGoInOver");
}

void BusDoor::SetOpen(bool open) {
    // A repeated request for the same state returns here, so it does not start the movement again.
    if (std::exchange(isOpen, open) == open) return;
    tween::LocalPosition(GetTransform(), isOpen ? closed + slide : closed, slideTime);
}

}  // namespace kerbside
