/*
 * Carries a thief from his hiding to his capture or escape. Flee sets him walking, OnFrame takes
 * him towards the current road point, and the ThiefRoadPoint triggers advance the index. A run
 * ends through OnCrash, which leads to CheckTarget, or through CheckTarget alone; ThiefNode reads
 * the resulting fate.
 */
#include "world/chase/normalRobberMove.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "world/chase/ThiefRoadContorller.h"

namespace kerbside {

void normalRobberMove::Describe(TypeInfo<normalRobberMove>& type) {
    type.Field("RoadPoints", &normalRobberMove::RoadPoints)
        .Field("moveSpeed", &normalRobberMove::moveSpeed)
        .Field("targetPosition", &normalRobberMove::targetPosition)
        .Field("speedPlus", &normalRobberMove::speedPlus)
        .Field("boostTime", &normalRobberMove::boostTime)
        .Field("effect", &normalRobberMove::effect)
        .Field("RoadPointsIndex", &normalRobberMove::RoadPointsIndex)
        .Property("isReadyToWalk", &normalRobberMove::isReadyToWalk)
        .Property("isBoosting", &normalRobberMove::isBoosting)
        .Method("WalkToTarget", &normalRobberMove::WalkToTarget)
        .Method("OnCrash", &normalRobberMove::OnCrash)
        .Method("CheckTarget", &normalRobberMove::CheckTarget);
}

void normalRobberMove::OnStart() {
    Log::Info("RoadPoint Length :{}", RoadPoints.size());
    oldSpeed = moveSpeed;
    cc = GetComponent<CharacterController>();
    anim = GetComponent<Animator>();
}

void normalRobberMove::OnFrame() {
    if (isReadyToWalk) WalkToTarget();
    if (isReadyToFly) {
        // Covers a fifth of the remaining way in each frame: from 10 m away to 8, then 6.4.
        GetTransform().SetPosition(
            Lerp(GetTransform().Position(), targetPosition->Position(), 0.2f));
    }
}

void normalRobberMove::Flee() {
    // The trigger's call comes after a delay, by which time he may be caught or away; he must not
    // start again.
    if (fate != Fate::AtLarge) return;
    anim->SetInteger("cash", 1);
    isReadyToWalk = true;
    // A repeated call sets him walking again but grants no second burst.
    if (std::exchange(hasChecked, true)) return;
    isBoosting = true;
    tween::DelayedCall(this, boostTime, [this] { isBoosting = false; });
}

void normalRobberMove::WalkToTarget() {
    if (RoadPointsIndex >= std::ssize(RoadPoints)) {
        return Log::Info("The thief is already in the end point");
    }
    Transform& transform = GetTransform();
    Vec3 targetPoint = RoadPoints[RoadPointsIndex]->Position();
    // Levels the target with him, so that LookAt only turns him sideways and his forward direction
    // stays horizontal.
    targetPoint.y = transform.Position().y;
    transform.LookAt(targetPoint);
    ShowEffect(isBoosting);
    // At a speed of 7 with the default bonus of 10, he runs at 17 m/s during the burst.
    cc->Walk(transform.Forward() * (moveSpeed + (isBoosting ? speedPlus : 0)));
}

void normalRobberMove::OnCrash() {
    fate = Fate::Caught;
    PerRun<Audio>().Play("cashaudio");
    PerRun<Audio>().Play("hanjiao", {.delay = 0.2f});
    isReadyToWalk = false;
    ShowEffect(false);
    // If the target hangs below the thief it would move along with him; detached, it stays put
    // while he flies to it.
    targetPosition->SetParent(nullptr);
    isReadyToFly = true;
    CallAfter("CheckTarget", 0.1f);
}

void normalRobberMove::CheckTarget() {
    // OnCrash sets the fate before it schedules this call, so a caught thief keeps his.
    if (!IsCaught()) fate = Fate::Escaped;
    isReadyToWalk = isReadyToFly = false;
    GetTransform().Rotate({0, 180, 0});
    anim->SetBool("caught", IsCaught());
    anim->SetInteger("cash", 2);
    tween::DelayedCall(this, 1, [this] {
        GetObject().SetActive(false);
        // The others wait out the arrest, whose end sets them running again.
        if (IsCaught()) ThiefRoadContorller::instance()->StopallRobbers();
    });
}

void normalRobberMove::ShowEffect(bool shown) {
    if (effect) effect->SetActive(shown);
}

}  // namespace kerbside
