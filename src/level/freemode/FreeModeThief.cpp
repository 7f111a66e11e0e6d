/*
 * Moves a thief about at random inside a zone, sends him back when he leaves it, and handles his
 * being rammed. The think task picks a new state every three seconds, and OnFrame acts on it. The
 * trigger callbacks keep `isInCheck` up to date, and while it is false GoHome replaces the chosen
 * state.
 */
#include "level/freemode/FreeModeThief.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/hud/CarParkUICtrl.h"

namespace kerbside {

namespace {

constexpr float walkingSpeed = 1.2f;
constexpr std::string_view zoneName = "CheckCollider";

}  // namespace

void FreeModeThief::Describe(TypeInfo<FreeModeThief>& type) {
    type.Field("SphereTrigger", &FreeModeThief::SphereTrigger)
        .Field("renderers", &FreeModeThief::renderers)
        .Field("effect", &FreeModeThief::effect)
        .Field("onHit", &FreeModeThief::onHit)
        .Field("isTrun", &FreeModeThief::isTrun)
        .Property("isInCheck", &FreeModeThief::isInCheck)
        .Method("Think", &FreeModeThief::Think)
        .Method("turn", &FreeModeThief::turn)
        .Method("Walk", &FreeModeThief::Walk)
        .Method("think", &FreeModeThief::think);
}

void FreeModeThief::OnCreate() {
    animator = GetComponent<Animator>();
    cc = GetComponent<CharacterController>();
    // The zone becomes his sibling, or it would move along with him and he could never leave it.
    SphereTrigger->GetTransform().SetParent(GetTransform().Parent());
    tween::DelayedCall(this, 0.1f, [this] {
        StartPoint = SphereTrigger->GetTransform().Position();
    }).Unscaled(false);
}

void FreeModeThief::OnStart() {
    StartThinking();
}

void FreeModeThief::StartThinking() {
    state = ThiefState::walk;
    // Stopping the old task first leaves one loop running, and gives him a full three seconds of
    // walking before the next choice.
    StopTask("think");
    StartTask("think");
}

Task FreeModeThief::think() {
    while (true) {
        co_await Seconds(3);
        Think();
    }
}

void FreeModeThief::Think() {
    state = Random::Pick(std::array{ThiefState::walk, ThiefState::turn, ThiefState::work});
    animator->SetBool("isWork", state == ThiefState::work);
}

void FreeModeThief::OnFrame() {
    if (!isInCheck) return GoHome();
    if (state == ThiefState::walk) Walk();
    if (state == ThiefState::turn) turn();
}

void FreeModeThief::Walk() {
    cc->Walk(GetTransform().Forward() * walkingSpeed);
}

void FreeModeThief::turn() {
    // A turn lasts one frame: he swings by a random angle and walks on in the new direction until
    // the next choice.
    GetTransform().Rotate({0, Random::Range(-90, 91), 0});
    state = ThiefState::walk;
}

void FreeModeThief::GoHome() {
    // Cleared on each frame of the way back, because the think task keeps running and may choose
    // work meanwhile.
    animator->SetBool("isWork", false);
    const Vec3 way = Flat(StartPoint - GetTransform().Position());
    GetTransform().SetForward(way);
    Walk();
    // The zone's trigger may also set `isInCheck` before he gets this near to StartPoint, which
    // ends the walk home early.
    if (Length(way) >= 0.3f) return;
    isInCheck = true;
    StartThinking();
}

void FreeModeThief::OnTriggerStay(Collider& other) {
    if (other.Name() == zoneName) isInCheck = true;
}

void FreeModeThief::OnTriggerExit(Collider& other) {
    if (other.Name() == zoneName) isInCheck = false;
}

void FreeModeThief::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Tag() != "Player") return;
    PerRun<Audio>().Play("cashaudio");
    effect->Play();
    CarParkUICtrl::single->ShowReward();
    // He is hidden at once but destroyed later, which leaves the effect on show for a while.
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(false);
    cc->SetEnabled(false);
    onHit.Raise();
    DestroyAfter(GetObject(), 5);
}

}  // namespace kerbside
