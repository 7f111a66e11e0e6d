/*
 * Runs a bus stop as a mission step, from showing the parking bay to driving off again.
 * MissionStart makes the passengers and shows the bay, and OnFrame polls the bay until a vehicle
 * has parked. ParkOK then holds the vehicle and sends the first passenger off, while a timer on
 * NextPeople sends the later ones. The arrival of the last in the list leads through AllWalkOver
 * to MissionComplete, which gives back the camera and the clock and lets the mission go on. The
 * shared state is getInList, with nowindex as the position in it.
 */
#include "level/mission/GetOnBusNode.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Car.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/hud/InGameMission.h"
#include "level/mission/BusContainer.h"
#include "level/mission/BusRoadInfo.h"
#include "level/parking/ParkArea.h"
#include "level/parking/ParkTriger.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/tweens/UITween.h"
#include "world/people/DancePeople.h"
#include "world/people/NPCPersonControl.h"
#include "world/people/PeoplePositions.h"
#include "world/people/PeoplePrefabLoader.h"

namespace kerbside {

// CallAfter is given NextPeople as a string, so the name listed here and the one used there have
// to stay the same.
void GetOnBusNode::Describe(TypeInfo<GetOnBusNode>& type) {
    type.Base<MissionNode>()
        .Field("parkArea", &GetOnBusNode::parkArea)
        .Field("peoplePositions", &GetOnBusNode::peoplePositions)
        .Field("waitPeopleCount", &GetOnBusNode::waitPeopleCount)
        .Field("nextPeopleTime", &GetOnBusNode::nextPeopleTime)
        .Field("cameraName", &GetOnBusNode::cameraName)
        .Property("nowindex", &GetOnBusNode::nowindex)
        .Method("CreatePeople", &GetOnBusNode::CreatePeople)
        .Method("ParkOK", &GetOnBusNode::ParkOK)
        .Method("AllWalkOver", &GetOnBusNode::AllWalkOver)
        .Method("NextPeople", &GetOnBusNode::NextPeople)
        .Method("GetOnCarOver", &GetOnBusNode::GetOnCarOver);
}

void GetOnBusNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(waitPeopleCount, "waitPeopleCount");
}

void GetOnBusNode::MissionInit() {
    MissionNode::MissionInit();
    parkArea->GetObject().SetActive(false);
}

void GetOnBusNode::MissionStart() {
    MissionNode::MissionStart();
    CarParkGameRule::single->ingameMission->mainTarget.emplace_back(GetTransform());
    // Has to be set before CreatePeople, which takes its figures from it.
    peoplePrefabLoader = BusContainer::sington->peoplePrefabLoader;
    CreatePeople();
    parkArea->GetObject().SetActive(true);
}

// Stops at the first passenger without a figure or a place. Those already made stay in getInList,
// so it can be shorter than waitPeopleCount, or even empty.
void GetOnBusNode::CreatePeople() {
    getInList.clear();
    for (int i = 0; i < waitPeopleCount; ++i) {
        const Ref<DancePeople> figure = peoplePrefabLoader->RandomDancePeoplePrefab();
        const Ref<Transform> place = peoplePositions->RandomGetInPosition();
        if (!figure || !place) return Log::Fault("{} has only {} passengers", Path(), i);
        const auto copy = Instantiate(figure, {{}, place->Position(), place->Rotation()});
        getInList.push_back(copy->GetComponent<NPCPersonControl>());
    }
}

void GetOnBusNode::OnFrame() {
    if (!isActive || !DoOnce || !parkArea->succeed || !parkArea->center->target) return;
    // Cleared before the call because the bay's succeed flag stays set, and ParkOK must not run
    // again on the next frame.
    DoOnce = false;
    ParkOK(parkArea->center->target->GetObject());
    parkArea->GetObject().SetActive(false);
}

// The vehicle's ParkCube must carry a BusRoadInfo, which is used here unchecked and again for the
// walkers' path and for closing the door.
void GetOnBusNode::HoldVehicle(const SceneObject& parkCube) {
    CarParkGameRule& rule = *CarParkGameRule::single;
    rule.ChangeCameraTo(cameraName);
    rule.userCar->canControl = false;
    rule.decreaseTime = false;
    info = parkCube.GetComponent<BusRoadInfo>();
    info->SetDoorOpen(true);
}

void GetOnBusNode::ParkOK(Ref<SceneObject> obj) {
    HoldVehicle(*obj);
    // With nobody to walk, no arrival would ever end the step, so it ends here.
    if (getInList.empty()) return AllWalkOver();
    StartWalker();
    UITween::HideTween("OpenBusDoor");
    CallAfter("NextPeople", nextPeopleTime);
}

void GetOnBusNode::NextPeople() {
    BusContainer::sington->inbusPersons.push_back(getInList.at(nowindex));
    const int last = static_cast<int>(getInList.size()) - 1;
    if (++nowindex > last) return Log::Info("Last people start walk");
    StartWalker();
    // No timer is set once the last has started. With three passengers and the default 1.5
    // seconds, they start at 0, 1.5 and 3 seconds after parking.
    if (nowindex < last) CallAfter("NextPeople", nextPeopleTime);
}

void GetOnBusNode::StartWalker() {
    const Ref<NPCPersonControl> walker = getInList[nowindex];
    // The walker and the index are captured by value, since nowindex may have moved on by the time
    // of arrival. The end of the step hangs on the last in the list arriving, not on a count of
    // arrivals.
    walker->WalkToTarget(info->list, {}, Guarded([this, walker, index = nowindex] {
                             const bool isLast = walker == getInList.back();
                             if (isLast) Log::Info("nowindex:{}ReachTarget", index);
                             GetOnCarOver(walker);
                             if (isLast) AllWalkOver();
                         }));
}

void GetOnBusNode::GetOnCarOver(Ref<NPCPersonControl> person) {
    PerRun<Audio>().Play("Door");
    person->PlayAnimation("IdleStand", 0.5f);
    // Sinks the figure by one unit over two seconds, after which the delayed call hides it. The
    // step does not wait for this.
    tween::Position(person->GetTransform(), -axis::up, 2).Relative().Eased(Ease::Linear);
    tween::DelayedCall(person, 2, [person] { person->GetObject().SetActive(false); });
}

void GetOnBusNode::AllWalkOver() {
    Log::Info("Last People is over");
    if (info) info->SetDoorOpen(false);
    UITween::HideTween("OpenBusDoor");
    CarParkGameRule::single->userCar->canControl = true;
    MissionComplete();
}

void GetOnBusNode::MissionComplete() {
    CarParkGameRule& rule = *CarParkGameRule::single;
    UITween::ShowTween("MobileControl");
    // The target and the camera are dealt with before the base call, since that call can start the
    // next step at once, with a target of its own.
    std::erase(rule.ingameMission->mainTarget, &GetTransform());
    rule.ChangeCameraToNormal();
    MissionNode::MissionComplete();
    rule.decreaseTime = true;
    rule.ResetButton();
}

}  // namespace kerbside
