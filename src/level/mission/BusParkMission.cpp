/*
 * Runs a stop from parking to departure. ParkOK opens the vehicle's door and schedules the first
 * pair, NextPeople sends the others, and OnFrame ends the stop once no pair in the list is active.
 */
#include "level/mission/BusParkMission.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/mission/BusRoadInfo.h"
#include "ui/tweens/UITween.h"
#include "world/people/DancePeople.h"

namespace kerbside {

void BusParkMission::Describe(TypeInfo<BusParkMission>& type) {
    type.Field("list", &BusParkMission::list)
        .Method("Init", &BusParkMission::Init)
        .Method("ParkOK", &BusParkMission::ParkOK)
        .Method("SetGetReady", &BusParkMission::SetGetReady)
        .Method("Over", &BusParkMission::Over)
        .Method("NextPeople", &BusParkMission::NextPeople);
}

void BusParkMission::Init() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "GoodAdd");
}

void BusParkMission::ParkOK(Ref<SceneObject> obj) {
    detect = true;
    info = obj->GetComponent<BusRoadInfo>();
    info->SetDoorOpen(true);
    tween::DelayedCall(this, 0.6f, [this] { SetGetReady(); });
    CallAfter("Over", 1.5f);
    // Hides the stop by its scale and leaves it active, since OnFrame and the delayed calls still
    // have work to do.
    GetTransform().SetLocalScale(Vec3(0));
}

void BusParkMission::NextPeople() {
    // The index is raised first because pair 0 belongs to SetGetReady and Over. With three pairs,
    // this sends 1 and 2, then stops at 3. An empty entry ends the chain too.
    if (Send(++nowindex, true)) CallAfter("NextPeople", 2);
}

bool BusParkMission::Send(int index, bool walk) {
    if (index >= std::ssize(list) || !list[index]) return false;
    list[index]->WalkToTarget(info->list, walk);
    return true;
}

void BusParkMission::OnFrame() {
    const auto isPresent = [](const Ref<DancePeople>& pair) {
        return pair && pair->GetObject().IsActive();
    };
    // `detect` keeps a stop from ending before a vehicle has parked there.
    if (!detect || std::any_of(list.begin(), list.end(), isPresent)) return;
    Destroy(GetObject());
    UITween::HideTween("OpenBusDoor");
    NotificationCenter::DefaultCenter()->PostNotification(this, "BusPeopleGoInOver");
}

}  // namespace kerbside
