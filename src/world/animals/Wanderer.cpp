/*
 * Supplies the roaming that the animals build on. Enabling the component starts Decide, an endless
 * task that waits and then calls the derived class's thinking(); disabling stops it. The protected
 * methods are steps for derived classes: SetPace turns `state` into `speed` and `VerticalValue`,
 * HeadForWantedPosition picks a target and turns towards it, Stride moves the controller, and Rest
 * eases the animator back to standing.
 */
#include "world/animals/Wanderer.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr std::string_view decisionTask = "Decide";
constexpr float turningDegreesPerSecond = 175;
constexpr float dampSeconds = 0.1f;

}  // namespace

void Wanderer::Describe(TypeInfo<Wanderer>& type) {
    type.Field("animator", &Wanderer::animator)
        .Field("cc", &Wanderer::cc)
        .Field("speedScale", &Wanderer::speedScale)
        .Field("wantPositions", &Wanderer::wantPositions)
        .Field("wantDistance", &Wanderer::wantDistance)
        .Field("isStartAI", &Wanderer::isStartAI)
        .Field("state", &Wanderer::state)
        .Field("speed", &Wanderer::speed)
        .Field("VerticalValue", &Wanderer::VerticalValue)
        .Field("direction", &Wanderer::direction)
        .Field("wantPositon", &Wanderer::wantPositon)
        .Field("num", &Wanderer::num)
        .Field("HorizontalValue", &Wanderer::HorizontalValue)
        .Field("positionY", &Wanderer::positionY)
        .Field("angle", &Wanderer::angle)
        .Method("thinking", &Wanderer::thinking)
        .Method("Thinking", &Wanderer::Thinking);
}

void Wanderer::Thinking() {
    StartTask(Decide(), decisionTask);
}

void Wanderer::OnDisable() {
    // The task is found by its name, so this has to be the one that Thinking() starts it under.
    StopTask(decisionTask);
}

Task Wanderer::Decide() {
    while (true) {
        // Waiting comes first, so a newly enabled animal keeps its present state for one interval.
        // The length is asked for anew in each round and may vary.
        co_await Seconds(SecondsBetweenDecisions());
        thinking();
    }
}

void Wanderer::SetPace() {
    const bool walking = state == DinosaurStates::walk;
    speed = walking ? 0.35f : 1;
    VerticalValue = walking ? 0.1f : 0.5f;
}

bool Wanderer::HeadForWantedPosition() {
    const Vec3 here = GetTransform().Position();
    // Having no target counts as having arrived, so the first call picks one. With an empty list,
    // a target that is already set is kept even once reached.
    const bool arrived = !wantPositon || Distance(here, wantPositon->Position()) <= wantDistance;
    if (arrived && !wantPositions.empty()) {
        num = Random::Range(0, static_cast<int>(wantPositions.size()));
        wantPositon = wantPositions[static_cast<size_t>(num)];
    }
    if (wantPositon) Head(wantPositon->Position() - here);
    return static_cast<bool>(wantPositon);
}

void Wanderer::Head(Vec3 towards) {
    if (animator) animator->SetBool("iswalk", true);
    direction = Normalised(towards);
    Transform& transform = GetTransform();
    // Limits the turn by time: a frame of 0.02 s allows 3.5 degrees. `direction` already holds the
    // full new heading, so the body can lag behind it.
    transform.SetRotation(RotateTowards(transform.Rotation(), FromAngles({0, Yaw(direction), 0}),
                                        turningDegreesPerSecond * Time::Delta()));
}

void Wanderer::Stride(float pace, Vec3 along) {
    if (animator) animator->DampFloat("speed", VerticalValue, dampSeconds);
    if (VerticalValue == 0) return;
    // Below 1 only the sign counts: a `VerticalValue` of 0.1 gives a factor of 1, so a pace of
    // 0.35 comes to 1.05 m/s. From 1 upwards the scale applies squared, 2.25 by default.
    const float factor = VerticalValue >= 1 ? speedScale * speedScale : Sign(VerticalValue);
    cc->Walk(along * pace * factor * runningSpeed);
}

void Wanderer::Rest() {
    if (!animator) return;
    animator->DampFloat("direction", 0, dampSeconds);
    animator->DampFloat("speed", 0, dampSeconds);
    animator->SetBool("iswalk", false);
}

}  // namespace kerbside
