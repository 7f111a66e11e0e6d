/*
 * Starts the guide car and hands the mission straight on to the next step. With autoRun the car
 * goes when the step starts; otherwise it waits for the player to enter the trigger.
 */
#include "level/mission/NPCStartRunNode.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside {

void NPCStartRunNode::Describe(TypeInfo<NPCStartRunNode>& type) {
    type.Base<MissionNode>()
        .Field("autoRun", &NPCStartRunNode::autoRun)
        .Field("isRun", &NPCStartRunNode::isRun)
        .Method("StartRun", &NPCStartRunNode::StartRun);
}

void NPCStartRunNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(autoRun, "autoRun");
}

void NPCStartRunNode::MissionStart() {
    MissionNode::MissionStart();
    if (autoRun) StartRun();
    // With `isAutoComplete` it is over already, and the next step must not start twice.
    if (isActive) MissionComplete();
}

// Does not look at isActive, so the trigger also works after the step has completed.
void NPCStartRunNode::OnTriggerEnter(Collider& other) {
    if (other.GetTransform().Root().Tag() == "Player") StartRun();
}

void NPCStartRunNode::StartRun() {
    const Ref<NPCCarGuider> guide = CarParkGameRule::single->NPCCar;
    // A level may have no guide car, and then nothing happens.
    if (guide && !isRun) guide->StartRun();
}

}  // namespace kerbside
