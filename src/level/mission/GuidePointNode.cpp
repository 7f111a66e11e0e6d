/*
 * Shows a marker, lists itself as a target and completes when a vehicle's park cube enters the
 * trigger. MissionStart and MissionComplete mirror each other: one shows the marker and adds the
 * target, the other hides it and takes the target out. In free mode each completion also raises
 * the count of gates and stores where the player's vehicle is.
 */
#include "level/mission/GuidePointNode.h"

#include "engine/physics/Car.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/ModeInfo.h"
#include "level/hud/InGameMission.h"
#include "level/hud/MiniMapPoint.h"
#include "level/mission/GuideNodeReward.h"
#include "level/parking/ParkTriger.h"
#include "level/rule/CarParkGameRule.h"

namespace kerbside {

void GuidePointNode::Describe(TypeInfo<GuidePointNode>& type) {
    type.Base<MissionNode>()
        .Field("view", &GuidePointNode::view)
        .Field("isOther", &GuidePointNode::isOther);
}

void GuidePointNode::OnCreate() {
    if (!isOther) return;
    view->GetComponent<MiniMapPoint>()->uiColor = colours::red;
    view->GetComponent<MeshRenderer>()->OwnMaterial()->colour = colours::red;
}

void GuidePointNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void GuidePointNode::MissionInit() {
    MissionNode::MissionInit();
    view->SetActive(false);
}

void GuidePointNode::MissionStart() {
    MissionNode::MissionStart();
    // One that completes by itself must not be left standing as a target.
    if (!isActive) return;
    view->SetActive(true);
    // isOther picks the list here and again in MissionComplete, so it must not change in between,
    // or the target would not be found for removal.
    CarParkGameRule::single->ingameMission->Targets(isOther).emplace_back(GetTransform());
}

void GuidePointNode::OnTriggerEnter(Collider& other) {
    if (!isActive || !IsParkCube(other)) return;
    // The reward comes before the completion because BusEnter pays only while the step is active,
    // and MissionComplete ends that.
    if (const auto reward = GetComponent<GuideNodeReward>()) reward->BusEnter(other);
    MissionComplete();
}

void GuidePointNode::MissionComplete() {
    CarParkGameRule& rule = *CarParkGameRule::single;
    view->SetActive(false);
    std::erase(rule.ingameMission->Targets(isOther), &GetTransform());
    // Starts the next step within the call, so this step's marker and target are cleared first.
    MissionNode::MissionComplete();
    if (!ModeInfo::GetSington()->IsInFreeMode()) return;

    ++rule.m_n_number;
    // Free mode's counter is of the gates, which are what its result pays for.
    rule.nowGoods = rule.m_n_number;
    rule.GoodAdd();
    const Transform& car = rule.userCar->GetTransform();
    rule.StorePosition(car.Position(), car.Angles());
}

}  // namespace kerbside
