/*
 * Plays clips by name on top of the movement logic of DinosaurAINpc. Each frame doAi shows the
 * clip for a moving state and then lets the base class act, which calls back into idle and
 * animatorTest here. Entering the trigger with the vehicle raises the alarm and forces a decision
 * at once.
 */
#include "world/animals/AnimalAINpc.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Car.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void AnimalAINpc::Describe(TypeInfo<AnimalAINpc>& type) {
    type.Base<DinosaurAINpc>()
        .Field("animation", &AnimalAINpc::animation)
        .Field("walkAni", &AnimalAINpc::walkAni)
        .Field("run", &AnimalAINpc::run)
        .Field("idles", &AnimalAINpc::idles)
        .Field("idleNum", &AnimalAINpc::idleNum)
        .Field("inIdle", &AnimalAINpc::inIdle)
        .Field("preIdleAnimation", &AnimalAINpc::preIdleAnimation)
        .Method("setOnGround", &AnimalAINpc::setOnGround);
}

void AnimalAINpc::animatorTest(float pace, Vec3 along) {
    cc->Walk(along * pace * runningSpeed);
}

void AnimalAINpc::doAi() {
    if (isStartAI && state != DinosaurStates::idle) {
        // Clearing this while moving lets the next rest draw a new idle clip.
        inIdle = false;
        ShowGait(state);
    }
    DinosaurAINpc::doAi();
}

void AnimalAINpc::idle() {
    // The base class calls this on every frame of a rest, and the flag keeps it to one draw. With
    // no idle clips, the last clip shown is left alone.
    if (inIdle || idles.empty()) return;
    idleNum = Random::Range(0, static_cast<int>(idles.size()));
    Show(idles[static_cast<size_t>(idleNum)], 1);
    inIdle = true;
}

void AnimalAINpc::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "Player") return;
    // It may have started before the level had a vehicle.
    if (!car) car = other.GetComponentInParents<Car>();
    // The flag must be set before thinking, which then chooses escape without waiting for the next
    // regular decision.
    dangering = true;
    thinking();
}

void AnimalAINpc::ShowGait(DinosaurStates gait) {
    // Running and escaping share a clip; escaping plays it faster, by the factor that also speeds
    // up the movement.
    Show(gait == DinosaurStates::walk ? walkAni : run,
         gait == DinosaurStates::escape ? panicFactor : 1);
}

void AnimalAINpc::Show(const std::string& clip, float playbackSpeed) {
    animation->speed = playbackSpeed;
    animation->CrossFade(clip, 0.2f);
}

}  // namespace kerbside
