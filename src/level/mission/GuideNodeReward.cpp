/*
 * Pays the reward of a checkpoint once, when the player's vehicle drives in. GuidePointNode hands
 * BusEnter the collider; the effect and the sound come at once, and SendEnterMessage reports the
 * vehicle a moment later. The object must also carry a MissionNode, whose isActive decides whether
 * the reward is open.
 */
#include "level/mission/GuideNodeReward.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/mission/MissionNode.h"
#include "level/parking/ParkTriger.h"
#include "level/rule/CarParkGameRule.h"

namespace kerbside {

void GuideNodeReward::Describe(TypeInfo<GuideNodeReward>& type) {
    type.Field("eatEffect", &GuideNodeReward::eatEffect)
        .Field("eatSound", &GuideNodeReward::eatSound)
        .Field("EnterSendMassage", &GuideNodeReward::EnterSendMassage)
        .Field("useRotate", &GuideNodeReward::useRotate)
        .Field("useArrow", &GuideNodeReward::useArrow)
        .Method("SendEnterMessage", &GuideNodeReward::SendEnterMessage);
}

void GuideNodeReward::BusEnter(Collider& other) {
    Log::Info("add money");
    SceneObject& vehicle = other.GetTransform().Root().GetObject();
    if (vehicle.Name() == "NPC" || !IsParkCube(other)) return;
    // The exchange comes last, so a hit by some other collider, or one before the step is active,
    // does not use up the reward.
    if (!GetComponent<MissionNode>()->isActive || !std::exchange(doOnce, false)) return;

    if (eatEffect)
        Instantiate(eatEffect, {{}, GetTransform().Position(), GetTransform().Rotation()});
    playerObj = vehicle;
    SendEnterMessage();
    PerRun<Audio>().Play(eatSound);
}

void GuideNodeReward::SendEnterMessage() {
    // The delay lets the caller finish first: GuidePointNode completes its step right after
    // BusEnter. The vehicle is kept in playerObj for this later call.
    tween::DelayedCall(this, 0.1f, [this] {
        SendMessageUpwards(EnterSendMassage, ToValue(playerObj));
        CarParkGameRule::single->OnFreeModeCheckPointEnter();
    });
}

}  // namespace kerbside
