/*
 * Runs a two-state flight model on the physics step. On the ground the climb input builds rotor
 * power until lift-off; in the air the axes become accelerations, with gravity off. Descending
 * close to the ground brings it back to the first state. The tilt and bob go to the fuselage
 * transform alone, apart from the physics body.
 */
#include "level/vehicle/Helicopter.h"

#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {
namespace {

constexpr float fullTilt = 30;
constexpr float bobHeight = 0.5f;

// Positive means down, so callers negate it or test for below 0 to climb.
float Descent() {
    return VirtualInput::Of(Registry::Driving).Axis("LeftVertical");
}

}  // namespace

void Helicopter::Describe(TypeInfo<Helicopter>& type) {
    type.Field("isCanUse", &Helicopter::isCanUse)
        .Field("powerSpeed", &Helicopter::powerSpeed)
        .Field("changeToFlyStateTime", &Helicopter::changeToFlyStateTime)
        .Field("force", &Helicopter::force)
        .Field("upAcceleration", &Helicopter::upAcceleration)
        .Field("sideAcceleration", &Helicopter::sideAcceleration)
        .Field("forwardAcceleration", &Helicopter::forwardAcceleration)
        .Field("maxSpeed", &Helicopter::maxSpeed)
        .Field("stableValue", &Helicopter::stableValue)
        .Field("landDetectDistance", &Helicopter::landDetectDistance)
        .Field("body", &Helicopter::body)
        .Field("powerValue", &Helicopter::powerValue)
        .Field("bodyAngle", &Helicopter::bodyAngle)
        .Field("state", &Helicopter::state)
        .Method("LandDetect", &Helicopter::LandDetect);
}

void Helicopter::LandDetect() {
    // Without this test the ground just below would cancel a lift-off in the same step, as the ray
    // still reaches it.
    if (Descent() <= 0) return;
    if (!PerRun<Physics>().CastRay(GetTransform().Position(), -axis::up, landDetectDistance))
        return;
    // The bob loops endlessly and has to be stopped here. Power is kept, and SpinRotor winds it
    // down from there.
    tween::KillByTarget(body);
    state = HelicoperState::Land;
    rigibody->gravity = true;
}

void Helicopter::OnStart() {
    rigibody = GetComponent<Body>();
}

void Helicopter::OnPhysicsStep() {
    if (!isCanUse) return;
    // SpinRotor may change the state, in which case Fly already runs in this step.
    if (state == HelicoperState::Land) SpinRotor();
    if (state == HelicoperState::Fly) Fly();
    LandDetect();
}

void Helicopter::SpinRotor() {
    const bool climbing = Descent() < 0;
    // At the default 0.1 a start from rest takes 10 seconds of held climb; letting go loses power
    // at the same rate.
    powerValue = MoveTowards(powerValue, climbing ? 1 : 0, powerSpeed * Time::Delta());
    if (!climbing || powerValue < 1) return;

    state = HelicoperState::Fly;
    rigibody->gravity = false;
    tween::LocalPositionAxis(body, 1, bobHeight, 1)
        .Eased(Ease::InOutSine)
        .Loops(Tween::endless, LoopType::Yoyo);
}

void Helicopter::Fly() {
    const VirtualInput& input = VirtualInput::Of(Registry::Driving);
    const float sideways = input.Axis("Horizontal");
    const float forwards = input.Axis("Vertical");

    // Full right eases the roll towards -30 degrees, and full forward eases the pitch towards 30
    // at half that rate.
    bodyAngle.z = Lerp(bodyAngle.z, sideways * -fullTilt, 2 * Time::Delta());
    bodyAngle.x = Lerp(bodyAngle.x, forwards * fullTilt, Time::Delta());
    body->SetLocalAngles(bodyAngle);

    rigibody->Accelerate(
        GetTransform().DirectionToWorld({sideways * sideAcceleration, -Descent() * upAcceleration,
                                         forwards * forwardAcceleration}));
    rigibody->AccelerateSpin(axis::up * input.Axis("LeftHorizontal"));
    Stabilise();

    const Vec3 velocity = rigibody->Velocity();
    // Shortens the velocity but keeps its direction: (12, 0, 16) has length 20, so a limit of 10
    // makes it (6, 0, 8).
    if (Length(velocity) > maxSpeed) rigibody->SetVelocity(Normalised(velocity) * maxSpeed);
}

void Helicopter::Stabilise() {
    // Subtracting 180 gives the push its sign. At the default stableValue, an angle of 10 yields
    // -0.017 and one of 350 yields 0.017, each turning back towards level.
    const Vec3 fromInverted = GetTransform().Angles() - 180.f;
    const Vec3 push = GetTransform().DirectionToWorld(Flat(fromInverted) * stableValue);
    rigibody->SetAngularVelocity(rigibody->AngularVelocity() + push);
}

}  // namespace kerbside
