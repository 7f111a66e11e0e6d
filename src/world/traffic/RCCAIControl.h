#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

class Body;
class Car;

/// Drives the `Car` on its object towards a target. It slows for corners, wanders a little, steers
/// round what its rays see, and backs up when it is stuck. Speeds are in km/h.
class RCCAIControl : public Component {
public:
    /// What makes the driver cautious, besides the car's own spin.
    enum class BrakeCondition { NeverBrake, TargetDirectionDifference, TargetDistance };

    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    float m_CautiousSpeedFactor = 0.05f;  ///< The share of the top speed left at full caution.
    float m_CautiousMaxAngle = 50;        ///< Degrees at which caution is full.
    float m_CautiousMaxDistance = 100;    ///< Metres within which it grows.
    float m_CautiousAngularVelocityFactor = 30;  ///< Degrees for each radian a second of spin.

    float m_SteerSensitivity = 0.05f;  ///< For each degree to the target.
    float m_AccelSensitivity = 0.04f;  ///< For each km/h too slow.
    float m_BrakeSensitivity = 1;      ///< For each km/h too fast.

    float m_LateralWanderDistance = 3;  ///< Metres.
    float m_LateralWanderSpeed = 0.1f;
    float m_AccelWanderAmount = 0.1f;  ///< A share of the throttle.
    float m_AccelWanderSpeed = 0.1f;

    Ref<Transform> m_Target;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2;  ///< Metres.

    // Until this game time, it drives at a share of its speed and aims to the target's right.
    float m_AvoidOtherCarTime = 0;
    float m_AvoidOtherCarSlowdown = 0;
    float m_AvoidPathOffset = 0;

    LayerMask obstacleLayers = LayerMask::All();
    int wideRayLength = 20;
    int tightRayLength = 20;
    int sideRayLength = 3;

    bool limitSpeed = false;
    float maximumSpeed = 100;

    bool m_Driving = false;
    float steerInput = 0;
    float motorInput = 0;
    bool raycasting = false;         ///< A ray sees an obstacle.
    float newInputSteer = 0;         ///< What the rays ask for.
    bool ignoreWaypointNow = false;  ///< They alone steer.

    static void Describe(TypeInfo<RCCAIControl>& type);

    void OnCreate() override;
    void OnStart() override { SetAIState(true); }
    void OnPhysicsStep() override;

    void SetAIState(bool doAI);
    Ref<Transform> target() const { return m_Target; }
    /// `onReached` runs once and ends the drive, unless it sets a target. Without one, an earlier
    /// callback stays.
    void SetTarget(Ref<Transform> goal, std::function<void()> onReached = {});
    /// Eases the driver's hands and feet towards these. The two brakes are not connected.
    void ApllyMove(float steering, float accel, float footbrake, float handbrake);

private:
    void Decide();
    float Caution() const;
    void Arrive();
    void ApplyTorques();
    void Resetting();
    void FixedRaycasts();

    Ref<Body> m_Rigidbody;
    Ref<Car> carController;
    std::function<void()> reachTargetEvent;
    float m_RandomPerlin = 0;  ///< Makes each car wander in its own way.
    float resetTime = 0;       ///< Seconds spent stuck.
    float resetTime2 = 0;      ///< Seconds spent stuck with the engine racing.
};

}  // namespace kerbside
