#pragma once

#include <string>
#include <vector>

#include "level/vehicle/WheelControl.h"

namespace kerbside {

class Body;

/// A plain vehicle: the driving axes go straight to its wheels, with no engine or gears between.
/// When its set-up has an error it says so in the log and never does anything.
class VehicleController : public Component {
public:
    std::string ThrottleAxisName = "Vertical";
    std::string SteeringAxisName = "Horizontal";
    std::string EBrakeButtonName = "Jump";  ///< Read as an axis.
    bool isCanUse = false;                  ///< The wheels take input only while this is on.
    int NumWheels = 0;
    std::vector<WheelControl> Wheels;
    float EBrakePower = 0;
    float EBrakeStiffness = 2;
    float NotCtrlGrag = 2;  ///< The drag while neither throttle nor brake is given.
    Vec3 CenterOfMass;
    bool HasInAirControl = false;
    float InAirYawSpeed = 0;  ///< Degrees a second, like the next two.
    float InAirPitchSpeed = 0;
    float InAirRollSpeed = 0;
    bool LimitHorizontalVelocity = false;
    float MaxHorizontalVelocity = 0;  ///< m/s.

    bool IsInitialized = false;
    Ref<Body> rigibody;

    static void Describe(TypeInfo<VehicleController>& type);

    bool OnGround() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void Initialize();
    void CheckInputName(const std::string& name, std::string_view role, std::string_view kind);
    void InitializeWheel(WheelControl& wheel, int index);
    void WarnOfMismatches() const;

    void Drive(WheelControl& wheel) const;
    void TurnInAir();
    void Align(WheelControl& wheel) const;

    float normalDrag = 0;
};

}  // namespace kerbside
