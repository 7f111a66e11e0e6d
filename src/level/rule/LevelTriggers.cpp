/*
 * Turns trigger contacts into level events. Leaving the bounds and moving goods are announced as
 * notifications, while a passed check calls the rule directly.
 */
#include "level/rule/LevelTriggers.h"

#include "core/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "level/rule/CarParkGameRule.h"

namespace kerbside {

void OutSideTriger::OnTriggerEnter(Collider& other) {
    if (other.Tag() == "Player")
        NotificationCenter::DefaultCenter()->PostNotification(this, "OutSide");
}

void CarPassCheck::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "Player") return;
    CarParkGameRule::single->CheckMission();
    Destroy(GetObject());
}

void GoodTriger::Describe(TypeInfo<GoodTriger>& type) {
    type.Field("goods", &GoodTriger::goods).Property("totleGoods", &GoodTriger::totleGoods);
}

void GoodTriger::OnStart() {
    // Without a parent, a good no longer moves with whatever held it.
    for (const Ref<Transform>& good : goods) good->SetParent(nullptr);
}

void GoodTriger::Count(const Collider& visitor, int change) {
    // Matches the exact object name, so a vehicle crossing the zone leaves the count alone.
    if (visitor.Name() != "good") return;
    totleGoods += change;
    NotificationCenter::DefaultCenter()->PostNotification(this, "GoodChange");
}

}  // namespace kerbside
