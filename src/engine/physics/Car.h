#pragma once

#include <array>

#include "engine/physics/Gearbox.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

class Body;
class WheelCollider;

/// Drives the `Body` on its object through four wheels, by the driving axes "Horizontal" and
/// "Vertical" and the button "Jump", or by inputs that a computer driver sets.
///
/// A throttle against the direction of travel brakes, and from a standstill changes direction.
/// With no input the car rolls to a stop and stays there, on a slope too.
class Car : public Component {
public:
    Ref<WheelCollider> frontLeft;
    Ref<WheelCollider> frontRight;
    Ref<WheelCollider> rearLeft;
    Ref<WheelCollider> rearRight;
    Vec3 centreOfMass{0, 0.7f, 0};

    float topSpeed = 50;      ///< km/h.
    float reverseSpeed = 14;  ///< km/h.
    /// Seconds in which its first pull would reach top speed, so a faster car also pulls harder.
    float pickup = 4;
    float braking = 7.5f;  ///< m/s².
    /// Degrees of full lock. It also sets how tightly the car may corner at speed.
    float maxSteerAngle = 40;
    float steerTime = 0.25f;  ///< Seconds from straight to full lock.
    Gearbox gearbox;

    bool canControl = true;  ///< While off, the inputs count for nothing and the brakes are on.
    bool aiControlled =
        false;                ///< The inputs are set from outside, and so is the end of reversing.
    bool autoReverse = true;  ///< Braking at a standstill engages reverse.
    bool reversing = false;
    float throttleInput = 0;  ///< From -1 to 1.
    float steerInput = 0;     ///< From -1 (left) to 1.
    bool handbrakeInput = false;

    static void Describe(TypeInfo<Car>& type);

    Body& GetBody() const { return *body; }
    std::array<WheelCollider*, 4> Wheels() const;

    /// In km/h, whichever way it moves.
    float Speed() const;
    /// In m/s, negative when it moves backwards.
    float ForwardSpeed() const;
    /// In the car's own frame, in m/s².
    Vec3 Acceleration() const { return acceleration; }

    /// Revolutions a minute.
    float EngineSpeed() const { return gearbox.Rpm(); }
    float MaxEngineSpeed() const { return gearbox.maxRpm; }
    /// How hard the engine pulls, and how hard the driver brakes, each from 0 to 1.
    float EngineLoad() const { return gas * gearbox.Engagement(); }
    float BrakeLoad() const { return brake; }

    /// Degrees to the right that the front axle steers now. The middle of the rear axle follows a
    /// circle of radius wheelbase / tan(angle).
    float SteerAngle() const { return steering * SteerLimit(); }
    /// The steering angle that a full input gives at the present speed.
    float SteerLimit() const;
    /// Degrees clockwise that the driver has turned the steering wheel.
    float SteeringWheelAngle() const;
    float Wheelbase() const;
    /// Metres along the car from its origin to the rear axle; negative.
    float RearAxleOffset() const;

    /// Stands the car upright and still, a little above where it is.
    void PutBackOnWheels();

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void ReadInputs();
    void ChooseDirection(float speed);
    void Steer();
    void WorkPedals();
    float Pull(float speed) const;
    float Resistance(float speed) const;
    void ToppleIfTopHeavy();

    Ref<Body> body;
    float steering = 0;  ///< These three follow the inputs with a little delay.
    float gas = 0;
    float brake = 0;
    Vec3 lastVelocity;
    Vec3 acceleration;
};

}  // namespace kerbside
