/*
 * Walks a person from point to point in physics steps, and plays the gestures and voices around
 * it. `WalkToTarget` stores the route and raises `walkToTarget`; `OnPhysicsStep` then calls
 * `WalkStep` until `nowPoint` has passed the last point and `endWalkEvent` runs. `faceTarget` is
 * shared: a walk sets it to the current point, `GetOffCarOver` to the player's vehicle, and
 * `OnPhysicsStep` turns the person to whichever it holds.
 */
#include "world/people/NPCPersonControl.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Car.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/rule/CarParkGameRule.h"

namespace kerbside {
namespace {

// Measured along the ground, so a point at another height can still be reached.
constexpr float arrivalDistance = 0.5f;
// It is also the wait before `GetOnCarOver` hides the person, so the blend has its full time.
constexpr float gestureFade = 0.5f;

}  // namespace

void NPCPersonControl::Describe(TypeInfo<NPCPersonControl>& type) {
    type.Base<SetGroundPosition>()
        .Field("tips", &NPCPersonControl::tips)
        .Field("animator", &NPCPersonControl::animator)
        .Field("characterController", &NPCPersonControl::characterController)
        .Field("moveSpeed", &NPCPersonControl::moveSpeed)
        .Field("playAudioRate", &NPCPersonControl::playAudioRate)
        .Field("helloAudio", &NPCPersonControl::helloAudio)
        .Field("byeAudio", &NPCPersonControl::byeAudio)
        .Field("idleGuestuerNames", &NPCPersonControl::idleGuestuerNames)
        .Field("walkAnimName", &NPCPersonControl::walkAnimName)
        .Field("state", &NPCPersonControl::state)
        .Field("walkPoints", &NPCPersonControl::walkPoints)
        .Field("nowPoint", &NPCPersonControl::nowPoint)
        .Field("walkToTarget", &NPCPersonControl::walkToTarget)
        .Field("faceTarget", &NPCPersonControl::faceTarget)
        .Method("InitState", &NPCPersonControl::InitState)
        .Method("GetOnCarOver", &NPCPersonControl::GetOnCarOver)
        .Method("GetOffCarOver", &NPCPersonControl::GetOffCarOver)
        .Method("PlayHelloWithRandom", &NPCPersonControl::PlayHelloWithRandom)
        .Method("PlayByeAudio", &NPCPersonControl::PlayByeAudio)
        .Method("DisableControl", &NPCPersonControl::DisableControl)
        .Method("EnableControl", &NPCPersonControl::EnableControl);
}

// A call during a walk replaces it, and the earlier `endWalk` is then never run.
void NPCPersonControl::WalkToTarget(std::vector<Ref<Transform>> points, Callback startWalk,
                                    Callback endWalk) {
    walkPoints = std::move(points);
    nowPoint = 0;
    state = NPCPersonState::Walk;
    walkToTarget = true;
    PlayAnimation(walkAnimName, 0.1f);
    startWalkEvent = startWalk;
    endWalkEvent = std::move(endWalk);
    // It comes last, when the new walk is fully set up, and calls the parameter rather than the
    // stored copy, so the callback may itself start another walk.
    if (startWalk) startWalk();
}

Ref<Transform> NPCPersonControl::nowWalkTarget() const {
    const auto index = static_cast<size_t>(nowPoint);
    // A negative `nowPoint` turns into a huge index in the cast, so it too gives null.
    return index < walkPoints.size() ? walkPoints[index] : nullptr;
}

// Route, `faceTarget` and animation are left as they are.
void NPCPersonControl::InitState() {
    walkToTarget = false;
    state = NPCPersonState::Idle;
}

void NPCPersonControl::PlayAnimation(const std::string& stateName, float crossFadeTime) {
    if (crossFadeTime <= 0) {
        animator->Play(stateName);
    } else {
        animator->CrossFade(stateName, crossFadeTime);
    }
}

std::string NPCPersonControl::idleGuestuerName() const {
    if (idleGuestuerNames.empty()) Log::Error("idleGuestuerName.Lenght==0!!");
    return Random::Pick(idleGuestuerNames);
}

void NPCPersonControl::GetOnCarOver() {
    PlayAnimation("UphillWalk", gestureFade);
    tween::DelayedCall(this, gestureFade, [this] { GetObject().SetActive(false); });
}

void NPCPersonControl::GetOffCarOver() {
    PlayAnimation(idleGuestuerName(), gestureFade);
    const Ref<CarParkGameRule> rule = CarParkGameRule::single;
    // Call this once a walk is over, since `WalkStep` would set `faceTarget` back to its point.
    // Without a vehicle the old target stays.
    if (rule && rule->userCar) faceTarget = rule->userCar->GetTransform();
}

void NPCPersonControl::DisableControl() {
    characterController->solid = false;
}

void NPCPersonControl::EnableControl() {
    characterController->solid = true;
}

void NPCPersonControl::OnPhysicsStep() {
    // Walking goes first, so the turn below uses the target that this step has set, even one set
    // by the callback at the end of the walk.
    if (walkToTarget) WalkStep();
    if (faceTarget) {
        // The height is taken out so that the person stays upright.
        GetTransform().SetForward(Flat(faceTarget->Position() - GetTransform().Position()));
    }
}

void NPCPersonControl::WalkStep() {
    if (const Ref<Transform> point = nowWalkTarget()) {
        // A lambda, because the distance is measured again after `Walk` has been called.
        const auto way = [&] { return point->Position() - GetTransform().Position(); };
        characterController->Walk(Normalised(way()) * moveSpeed);
        faceTarget = point;
        if (Length(Flat(way())) > arrivalDistance) return;
    }
    // Arrivals and missing points both come here. With three points the count returns at 1 and 2
    // and ends the walk at 3; an empty route ends on its first step, as 1 is not below 0.
    if (++nowPoint < std::ssize(walkPoints)) return;

    // The state is cleared before the callback, or a walk begun there would be stopped at once.
    InitState();
    faceTarget = nullptr;
    // A copy, because a new walk replaces the stored one while it runs.
    if (const Callback arrived = endWalkEvent) arrived();
}

void NPCPersonControl::Say(const std::vector<std::string>& groups) const {
    // At a rate of 0.8 about four calls in five are heard. The line is drawn separately, after the
    // chance.
    if (!groups.empty() && Random::Range(0.f, 1.f) < playAudioRate) {
        PerRun<Audio>().Play(Random::Pick(groups));
    }
}

}  // namespace kerbside
