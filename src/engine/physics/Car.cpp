#include "engine/physics/Car.h"

#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr float kmhPerMetreASecond = 3.6f;
constexpr float deadZone = 0.05f;
constexpr float standstill = 0.25f;  ///< m/s.

// Seconds of a whole stroke. The slow throttle lets a tap on the pedal move a bus by inches.
constexpr float gasTime = 0.4f;
constexpr float brakeTime = 0.18f;
constexpr float releaseTime = 0.08f;
constexpr float recentring = 1.8f;  ///< Times as fast as steering in.
/// Seconds from full lock back to straight at most: a slow rack must still let go of a corner
/// before a tap on the key turns the vehicle further than meant.
constexpr float longestRecentring = 0.12f;

/// Sideways m/s² allowed for each degree of full lock; always less than the tyres can hold.
constexpr float corneringPerDegree = 0.17f;
constexpr float steeringWheelLock = 110;

// Slowing with no pedal pressed, in m/s². The car rolls on at speed but soon stops from a walk.
constexpr float coasting = 0.8f;
constexpr float creeping = 2.6f;
constexpr float walkingPace = 2.5f;  ///< m/s.

constexpr float reversePull = 0.65f;  ///< Share of the forward pull.
constexpr float governorBand = 0.8f;  ///< m/s below the limit in which the pull fades.

}  // namespace

void Car::Describe(TypeInfo<Car>& type) {
    type.Field("frontLeft", &Car::frontLeft)
        .Field("frontRight", &Car::frontRight)
        .Field("rearLeft", &Car::rearLeft)
        .Field("rearRight", &Car::rearRight)
        .Field("centreOfMass", &Car::centreOfMass)
        .Field("topSpeed", &Car::topSpeed)
        .Field("reverseSpeed", &Car::reverseSpeed)
        .Field("pickup", &Car::pickup)
        .Field("braking", &Car::braking)
        .Field("maxSteerAngle", &Car::maxSteerAngle)
        .Field("steerTime", &Car::steerTime)
        .Field("gearbox", &Car::gearbox)
        .Field("canControl", &Car::canControl)
        .Field("aiControlled", &Car::aiControlled)
        .Field("autoReverse", &Car::autoReverse)
        .Field("reversing", &Car::reversing)
        .Field("throttleInput", &Car::throttleInput)
        .Field("steerInput", &Car::steerInput)
        .Field("handbrakeInput", &Car::handbrakeInput)
        .Property("speed", &Car::Speed)
        .Property("forwardSpeed", &Car::ForwardSpeed)
        .Property("steerAngle", &Car::SteerAngle)
        .Method("PutBackOnWheels", &Car::PutBackOnWheels);
}

float Car::Speed() const {
    return Length(body->Velocity()) * kmhPerMetreASecond;
}

float Car::ForwardSpeed() const {
    return Dot(body->Velocity(), GetTransform().Forward());
}

float Car::SteerLimit() const {
    const float speed = ForwardSpeed();
    const float cornering = corneringPerDegree * maxSteerAngle;
    return std::min(maxSteerAngle, Degrees(std::atan2(Wheelbase() * cornering, speed * speed)));
}

float Car::SteeringWheelAngle() const {
    return steering * steeringWheelLock;
}

float Car::Wheelbase() const {
    return frontLeft->Mount().z - rearLeft->Mount().z;
}

float Car::RearAxleOffset() const {
    return rearLeft->Mount().z;
}

void Car::PutBackOnWheels() {
    Transform& transform = GetTransform();
    transform.SetPose(transform.Position() + axis::up,
                      AngleAxis(Yaw(transform.Forward()), axis::up));
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

void Car::OnCreate() {
    body = GetComponent<Body>();
    body->SetCentreOfMass(centreOfMass);
}

void Car::OnPhysicsStep() {
    const Vec3 velocity = body->Velocity();
    acceleration = Inverse(GetTransform().Rotation()) * (velocity - lastVelocity) / Time::Delta();
    lastVelocity = velocity;

    ReadInputs();
    ChooseDirection(ForwardSpeed());
    Steer();
    WorkPedals();

    const float direction = reversing ? -1 : 1;
    const float speed = ForwardSpeed() * direction;
    const float limit = (reversing ? reverseSpeed * 1.5f : topSpeed) / kmhPerMetreASecond;
    gearbox.Advance(std::abs(speed) / limit, gas, reversing, Time::Delta());

    const float pull = Pull(speed) * direction;
    const float resistance = Resistance(speed);
    for (WheelCollider* wheel : Wheels()) {
        const float leverage = wheel->SprungMass() * wheel->radius;
        wheel->driveTorque = wheel->Grounded() ? pull * leverage : 0;
        wheel->brakeTorque = resistance * leverage;
    }
    ToppleIfTopHeavy();
}

std::array<WheelCollider*, 4> Car::Wheels() const {
    return {&*frontLeft, &*frontRight, &*rearLeft, &*rearRight};
}

void Car::ReadInputs() {
    if (!canControl) {
        throttleInput = steerInput = 0;
    } else if (!aiControlled) {
        const VirtualInput& input = VirtualInput::Of(Registry::Driving);
        throttleInput = Clamp(input.Axis("Vertical"), -1, 1);
        steerInput = Clamp(input.Axis("Horizontal"), -1, 1);
        handbrakeInput = input.Button("Jump");
    }
}

void Car::ChooseDirection(float speed) {
    if (autoReverse && throttleInput < -deadZone && speed < standstill) reversing = true;
    if (!aiControlled && throttleInput > deadZone && speed > -standstill) reversing = false;
}

void Car::Steer() {
    const float wanted = Clamp(steerInput, -1, 1);
    const bool returning = (wanted - steering) * steering < 0;
    const float rate =
        returning ? std::max(recentring / steerTime, 1 / longestRecentring) : 1 / steerTime;
    steering = MoveTowards(steering, wanted, rate * Time::Delta());

    // The inner wheel turns further, so that all four roll round one point.
    const float slope = std::tan(Radians(SteerAngle()));
    const float wheelbase = Wheelbase();
    for (WheelCollider* wheel : {&*frontLeft, &*frontRight}) {
        wheel->steerAngle =
            Degrees(std::atan2(wheelbase * slope, wheelbase - wheel->Mount().x * slope));
    }
}

void Car::WorkPedals() {
    const auto work = [](float pedal, float wanted, float pressTime) {
        return MoveTowards(pedal, wanted,
                           Time::Delta() / (wanted > pedal ? pressTime : releaseTime));
    };
    const bool held = handbrakeInput || !canControl;
    const float onward = held ? -1 : reversing ? -throttleInput : throttleInput;
    gas = work(gas, Clamp01(onward), gasTime);
    brake = work(brake, Clamp01(-onward), brakeTime);
}

/// In m/s², at a speed in the chosen direction.
float Car::Pull(float speed) const {
    const float limit = (reversing ? reverseSpeed : topSpeed) / kmhPerMetreASecond;
    const float first = topSpeed / kmhPerMetreASecond / pickup * (reversing ? reversePull : 1);
    const float governor = Clamp01((limit - speed) / governorBand);
    return first * Lerp(1, 0.5f, speed / limit) * governor * EngineLoad();
}

float Car::Resistance(float speed) const {
    const float limit = (reversing ? reverseSpeed : topSpeed) / kmhPerMetreASecond;
    const float overspeed = Clamp01((speed - limit) / governorBand);
    const bool rollingBack = speed < -0.02f;
    const float rolling =
        gas > 0 && !rollingBack ? 0 : Lerp(creeping, coasting, std::abs(speed) / walkingPace);
    return std::max(braking * std::max(brake, overspeed), rolling);
}

/// Stiff springs could balance a car whose weight has been put above its roof, as a crash does.
void Car::ToppleIfTopHeavy() {
    const float track = frontRight->Mount().x - frontLeft->Mount().x;
    const Transform& transform = GetTransform();
    if (body->CentreOfMass().y < 2 * track || transform.Up().y < 0.9f) return;
    const float side = Sign(transform.Right().y);
    body->AccelerateSpin(transform.Forward() * (side * 4 * Physics::gravity));
}

}  // namespace kerbside
