/*
 * Works a car's pedal and steering from the physics step. A step first picks the controls that
 * lead to the target and eases the driver's inputs towards them, then hands those to the `Car`,
 * then deals with being stuck, and last feels for obstacles. What the rays find is kept in fields
 * and so steers the car one step later. Nothing happens while the car can't be controlled, the
 * driver is off or there is no target.
 */
#include "world/traffic/RCCAIControl.h"

#include <glm/gtc/noise.hpp>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

/// Drifts smoothly between 0 and 1 as game time passes.
float Drift(float rate, float seed) {
    // Perlin noise lies around zero, so it is halved and shifted: 0.4 becomes 0.7. The clamp
    // catches what overshoots. The seed is the second coordinate, which puts each car on its own
    // line through the noise.
    return Clamp01(0.5f + glm::perlin(Vec2(Time::Now() * rate, seed)) / 2);
}

}  // namespace

void RCCAIControl::Describe(TypeInfo<RCCAIControl>& type) {
    type.Field("m_BrakeCondition", &RCCAIControl::m_BrakeCondition)
        .Field("m_CautiousSpeedFactor", &RCCAIControl::m_CautiousSpeedFactor)
        .Field("m_CautiousMaxAngle", &RCCAIControl::m_CautiousMaxAngle)
        .Field("m_CautiousMaxDistance", &RCCAIControl::m_CautiousMaxDistance)
        .Field("m_CautiousAngularVelocityFactor", &RCCAIControl::m_CautiousAngularVelocityFactor)
        .Field("m_SteerSensitivity", &RCCAIControl::m_SteerSensitivity)
        .Field("m_AccelSensitivity", &RCCAIControl::m_AccelSensitivity)
        .Field("m_BrakeSensitivity", &RCCAIControl::m_BrakeSensitivity)
        .Field("m_LateralWanderDistance", &RCCAIControl::m_LateralWanderDistance)
        .Field("m_LateralWanderSpeed", &RCCAIControl::m_LateralWanderSpeed)
        .Field("m_AccelWanderAmount", &RCCAIControl::m_AccelWanderAmount)
        .Field("m_AccelWanderSpeed", &RCCAIControl::m_AccelWanderSpeed)
        .Field("m_Target", &RCCAIControl::m_Target)
        .Field("m_StopWhenTargetReached", &RCCAIControl::m_StopWhenTargetReached)
        .Field("m_ReachTargetThreshold", &RCCAIControl::m_ReachTargetThreshold)
        .Field("m_AvoidOtherCarTime", &RCCAIControl::m_AvoidOtherCarTime)
        .Field("m_AvoidOtherCarSlowdown", &RCCAIControl::m_AvoidOtherCarSlowdown)
        .Field("m_AvoidPathOffset", &RCCAIControl::m_AvoidPathOffset)
        .Field("obstacleLayers", &RCCAIControl::obstacleLayers)
        .Field("wideRayLength", &RCCAIControl::wideRayLength)
        .Field("tightRayLength", &RCCAIControl::tightRayLength)
        .Field("sideRayLength", &RCCAIControl::sideRayLength)
        .Field("limitSpeed", &RCCAIControl::limitSpeed)
        .Field("maximumSpeed", &RCCAIControl::maximumSpeed)
        .Property("m_Driving", &RCCAIControl::m_Driving)
        .Property("target", &RCCAIControl::target)
        .Method("SetAIState", &RCCAIControl::SetAIState);
}

void RCCAIControl::OnCreate() {
    m_RandomPerlin = Random::Range(0.f, 100.f);
    m_Rigidbody = GetComponent<Body>();
    carController = GetComponent<Car>();
    // The driver stays off until `OnStart`. This has to follow the lookup of the car, which it
    // writes to.
    SetAIState(false);
}

void RCCAIControl::SetAIState(bool doAI) {
    carController->aiControlled = doAI;
    carController->autoReverse = true;
    m_Driving = doAI;
}

void RCCAIControl::SetTarget(Ref<Transform> goal, std::function<void()> onReached) {
    m_Driving = true;
    m_Target = goal;
    if (onReached) reachTargetEvent = std::move(onReached);
}

void RCCAIControl::ApllyMove(float steering, float accel, float /*footbrake*/,
                             float /*handbrake*/) {
    // A step of 0.02 seconds covers 0.4 of what is left, so from 0 towards 1 the input goes to
    // 0.4, then 0.64.
    steerInput = Lerp(steerInput, steering, 20 * Time::Delta());
    motorInput = Lerp(motorInput, accel, 20 * Time::Delta());
}

void RCCAIControl::OnPhysicsStep() {
    if (!carController->canControl || !m_Driving || !m_Target) return;
    Decide();
    ApplyTorques();
    // Has to come after the hand-over, because it may overwrite the throttle that was just set.
    Resetting();
    FixedRaycasts();
    // Nothing works the controls after this, so a pedal left down would stay down.
    if (!m_Driving) carController->throttleInput = carController->steerInput = 0;
}

void RCCAIControl::Decide() {
    const Car& car = *carController;
    // A top speed of 200 with a factor of 0.05 gives 200 without caution, 10 at full caution and
    // 105 halfway.
    float wanted = Lerp(car.topSpeed, car.topSpeed * m_CautiousSpeedFactor, Caution());
    // Stretches the drift from 0..1 to -1..1, so the car strays to both sides of the target, by 3
    // metres at most with the default.
    float aside = (2 * Drift(m_LateralWanderSpeed, m_RandomPerlin) - 1) * m_LateralWanderDistance;
    if (Time::Now() < m_AvoidOtherCarTime) {
        wanted *= m_AvoidOtherCarSlowdown;
        // Replaces the wander instead of adding to it, so that chance can't undo the swerve.
        aside = m_AvoidPathOffset;
    }

    const float lack = wanted - car.Speed();
    // Below zero is braking. With the defaults, 10 km/h too slow gives 0.4 and 25 gives full
    // throttle, while a single km/h too fast already brakes fully.
    const float pedal = Clamp(lack * (lack < 0 ? m_BrakeSensitivity : m_AccelSensitivity), -1, 1);
    const float whim = Lerp(1 - m_AccelWanderAmount, 1, Drift(m_AccelWanderSpeed, m_RandomPerlin));
    // The shift is made along the target's own right and only then taken into the car's space,
    // where the yaw is the angle still to be turned. At a sensitivity of 0.05, 20 degrees is full
    // lock.
    const Vec3 aim = GetTransform().PointToLocal(m_Target->Position() + m_Target->Right() * aside);
    const float steering = Yaw(aim) * m_SteerSensitivity * (car.reversing ? 2.f : 1.f);
    ApllyMove(Clamp(steering, -1, 1), pedal * whim, 0, 0);

    // Measured to the shifted aim, not to the target itself. It has to stay last here, since
    // arriving may clear `m_Target`, which the lines above read.
    if (Length(aim) < m_ReachTargetThreshold) Arrive();
}

// Gives 0 for no caution and 1 for full. Spin is turned into degrees so that it shares the scale
// of the angles: 1 radian a second counts as 30 degrees, which is 0.6 of the default 50.
float RCCAIControl::Caution() const {
    const float spin = Length(m_Rigidbody->AngularVelocity()) * m_CautiousAngularVelocityFactor;
    switch (m_BrakeCondition) {
        case BrakeCondition::TargetDistance: {
            const float distance = Distance(GetTransform().Position(), m_Target->Position());
            // The bounds are swapped so that caution grows as the distance shrinks: 0 at 100
            // metres, 0.75 at 25 and 1 at the target. The larger of the two causes wins; they
            // don't add up.
            return std::max(InverseLerp(0, m_CautiousMaxAngle, spin),
                            InverseLerp(m_CautiousMaxDistance, 0, distance));
        }
        case BrakeCondition::TargetDirectionDifference: {
            const Vec3 velocity = m_Rigidbody->Velocity();
            const bool isRolling = Length(velocity) > 0.1f * carController->topSpeed;
            // The velocity of a car that hardly moves says little about where it is going, so the
            // way it faces is used instead.
            const Vec3 heading = isRolling ? velocity : GetTransform().Forward();
            return InverseLerp(0, m_CautiousMaxAngle,
                               std::max(spin, Angle(m_Target->Forward(), heading)));
        }
        // Leaves caution at zero, even when the car spins.
        case BrakeCondition::NeverBrake: break;
    }
    return 0;
}

void RCCAIControl::Arrive() {
    // Without this flag and without a callback the drive goes on, and the car keeps making for the
    // same target.
    if (m_StopWhenTargetReached) m_Driving = false;
    if (!reachTargetEvent) return;
    // Cleared first, so that the callback may set the next target.
    m_Target = nullptr;
    m_Driving = false;
    // The slot is emptied before the call, so a callback that `SetTarget` stores from within this
    // one is kept. `SetTarget` also turns `m_Driving` back on, which tells the next line that a
    // new drive has begun.
    std::exchange(reachTargetEvent, {})();
    if (!m_Driving) ApllyMove(0, 0, 0, 0);
}

void RCCAIControl::ApplyTorques() {
    Car& car = *carController;
    if (car.reversing) {
        car.throttleInput = -motorInput;
        return;
    }
    // Obstacle steering is added to the way to the target, or replaces it when it is strong. Both
    // values date from the rays of the step before.
    const float steering = newInputSteer + (ignoreWaypointNow ? 0 : steerInput);
    car.steerInput = Lerp(car.steerInput, steering, 30 * Time::Delta());
    // With a maximum of 100, the throttle is whole up to 90, half at 95 and nothing from 100 on.
    const float governor = limitSpeed ? Clamp01(Lerp(10, 0, car.Speed() / maximumSpeed)) : 1;
    car.throttleInput = motorInput * governor;
}

// Slow time adds up to `resetTime`: at 3 seconds the car starts to back up, and at 5 it goes
// forward again. Backing up slowly counts as well, which is what ends it after about two seconds.
// Getting away doesn't clear the count until the car reaches 25 km/h, so several short stops can
// add up to a reverse.
void RCCAIControl::Resetting() {
    Car& car = *carController;
    if (car.Speed() <= 15 && car.ForwardSpeed() < 1) resetTime += Time::Delta();
    if (resetTime >= 3) car.reversing = true;
    if (resetTime >= 5 || car.Speed() >= 25) {
        // This step's hand-over has already pushed the pedal backwards; left there, the car would
        // take it for braking while it rolls back, and go straight back into reverse.
        if (std::exchange(car.reversing, false)) car.throttleInput = motorInput;
        resetTime = 0;
    }
    // An engine that races while the car gets nowhere suggests wheels off the ground. This count
    // is cleared only by the rescue itself.
    if (car.EngineSpeed() > 5000 && car.ForwardSpeed() < 0.1f) resetTime2 += Time::Delta();
    if (resetTime2 > 6) {
        car.PutBackOnWheels();
        resetTime2 = 0;
    }
}

void RCCAIControl::FixedRaycasts() {
    struct Feeler {
        float angle;
        int length;
        float steering;  ///< Asked for at contact; it falls to nothing at the ray's end.
        bool seesTriggers = false;
    };
    // Each ray asks for steering of the opposite sign to its angle, that is, away from what it
    // meets.
    const Feeler feelers[] = {{25, wideRayLength, -0.5f}, {-25, wideRayLength, 0.5f, true},
                              {7, tightRayLength, -1},    {-7, tightRayLength, 1},
                              {90, sideRayLength, -1},    {-90, sideRayLength, 1}};

    const Transform& car = GetTransform();
    Vec3 origin = car.Position();
    // The height comes from a front wheel, so the rays start half a metre above it wherever the
    // car's own origin lies.
    origin.y = carController->frontLeft->GetTransform().Position().y + 0.5f;
    raycasting = false;
    // The loop below sums into this, so it must start each step at zero.
    newInputSteer = 0;
    for (const Feeler& feeler : feelers) {
        const auto length = static_cast<float>(feeler.length);
        const Vec3 direction = AngleAxis(feeler.angle, car.Up()) * car.Forward();
        const auto hit = PerRun<Physics>().CastRay(origin, direction, length, obstacleLayers);
        // The rays start within the car, so hits on its own colliders have to be passed over.
        if (!hit || hit->collider->GetTransform().IsWithin(car)) continue;
        if (hit->collider->trigger && !feeler.seesTriggers) continue;
        raycasting = true;
        // A tight ray of 20 metres that hits at 5 gives 0.75 of its steering. Equal hits on both
        // sides cancel out.
        newInputSteer += Lerp(feeler.steering, 0, hit->distance / length);
    }
    // One wide ray gives 0.5 at most and so only bends the course. Taking over needs a near hit of
    // a tight or side ray, or several on one side.
    ignoreWaypointNow = std::abs(newInputSteer) > 0.5f;
}

}  // namespace kerbside
