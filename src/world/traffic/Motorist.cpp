/*
 * Keeps an aim a short way ahead on the circuit and lets RCCAIControl drive to it; each arrival
 * calls AimFurther, which moves the aim on. Meanwhile each physics step looks for obstacles, takes
 * or gives back control of the car, and counts the time since the last arrival. SetOut has to come
 * first, as without an aim the step does nothing.
 */
#include "world/traffic/Motorist.h"

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeInfo.h"
#include "world/traffic/RCCAIControl.h"

namespace kerbside {

namespace {

/// Metres by which the aim moves on whenever the car nears it.
constexpr float stride = 2;
constexpr float halfWidth = 0.8f;

}  // namespace

void Motorist::Describe(TypeInfo<Motorist>& type) {
    type.Field("givesWayTo", &Motorist::givesWayTo)
        .Field("gap", &Motorist::gap)
        .Field("patience", &Motorist::patience)
        .Field("bodywork", &Motorist::bodywork);
}

void Motorist::SetOut(Polyline route, float along) {
    circuit = std::move(route);
    aim = CreateObject("Aim", GetTransform().Parent())->GetTransform();
    aimAlong = along;
    // AimFurther needs the circuit and the start set above, and MoveToLane needs the pose that it
    // gives the aim. The car lands on the aim, so an `along` of 10 starts it at 12.
    AimFurther();
    MoveToLane();
}

void Motorist::MoveToLane() {
    GetTransform().SetPose(aim->Position(), aim->Rotation());
    Car& car = *GetComponent<Car>();
    // Without this the car would carry its old motion into the new pose.
    car.GetBody().SetVelocity({});
    car.GetBody().SetAngularVelocity({});
    car.reversing = false;
    stalledFor = 0;
}

void Motorist::AimFurther() {
    // On a circuit of 100 metres, an aim at 99 moves on to 1.
    aimAlong = Wrap(aimAlong + stride, circuit.Length());
    aim->SetPose(circuit.PointAt(aimAlong), LookRotation(circuit.DirectionAt(aimAlong)));
    GetComponent<RCCAIControl>()->SetTarget(aim, [this] { AimFurther(); });
    stalledFor = 0;
}

bool Motorist::IsWayBlocked() const {
    const Transform& car = GetTransform();
    // One ray runs along each side, so an obstacle ahead of just one half of the car still counts.
    for (const float side : {-halfWidth, halfWidth}) {
        const Vec3 eye = car.PointToWorld({side, 0.9f, 0});
        if (PerRun<Physics>().CastRay(eye, car.Forward(), gap, givesWayTo)) return true;
    }
    return false;
}

void Motorist::OnPhysicsStep() {
    if (!aim) return;
    const bool blocked = IsWayBlocked();
    GetComponent<Car>()->canControl = !blocked;
    // Time in a queue counts too; it goes back to 0 when the aim moves on or the car is put back.
    stalledFor += Time::Delta();
    // One that merely waits in a queue is where it should be.
    const bool isQueueing = blocked && Angle(GetTransform().Forward(), aim->Forward()) < 45;
    if (stalledFor > patience && !isQueueing && !bodywork->IsVisible()) MoveToLane();
}

}  // namespace kerbside
