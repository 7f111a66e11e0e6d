/*
 * Turns the driving axes into torque, braking and steering on each wheel's collider and moves the
 * wheel models to match. OnCreate runs Initialize, which checks the set-up and settles
 * IsInitialized; OnFrame and OnPhysicsStep return at once while it is off. In a frame, input
 * reaches the colliders first, then a vehicle in the air may be turned, and last the models are
 * aligned with their colliders. The physics step caps the level speed and picks the drag.
 */
#include "level/vehicle/VehicleController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Body.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

// The models roll by distance covered: at 10 m/s, a frame of 0.02 s adds 10 * 0.02 * 100 = 20
// degrees.
constexpr float wheelDegreesPerMetre = 100;
constexpr float forwardCone =
    50;  ///< Degrees off the nose within which it counts as going forward.

float Axis(const std::string& name) {
    return VirtualInput::Of(Registry::Driving).Axis(name);
}

/// What the keyboard alone gives on an axis; none for a name that it does not feed.
std::optional<float> KeyboardAxis(const std::string& name) {
    // CheckInputName uses these names as the list of valid ones, so another axis name has to be
    // added here or the set-up fails.
    if (name == "Horizontal") return Input::HorizontalKeys();
    if (name == "Vertical") return Input::VerticalKeys();
    if (name == "Jump") return Input::KeyHeld("Space") ? 1.f : 0.f;
    return std::nullopt;
}

}  // namespace

void VehicleController::Describe(TypeInfo<VehicleController>& type) {
    type.Field("ThrottleAxisName", &VehicleController::ThrottleAxisName)
        .Field("SteeringAxisName", &VehicleController::SteeringAxisName)
        .Field("EBrakeButtonName", &VehicleController::EBrakeButtonName)
        .Field("isCanUse", &VehicleController::isCanUse)
        .Field("NumWheels", &VehicleController::NumWheels)
        .Field("Wheels", &VehicleController::Wheels)
        .Field("EBrakePower", &VehicleController::EBrakePower)
        .Field("EBrakeStiffness", &VehicleController::EBrakeStiffness)
        .Field("NotCtrlGrag", &VehicleController::NotCtrlGrag)
        .Field("CenterOfMass", &VehicleController::CenterOfMass)
        .Field("HasInAirControl", &VehicleController::HasInAirControl)
        .Field("InAirYawSpeed", &VehicleController::InAirYawSpeed)
        .Field("InAirPitchSpeed", &VehicleController::InAirPitchSpeed)
        .Field("InAirRollSpeed", &VehicleController::InAirRollSpeed)
        .Field("LimitHorizontalVelocity", &VehicleController::LimitHorizontalVelocity)
        .Field("MaxHorizontalVelocity", &VehicleController::MaxHorizontalVelocity)
        .Field("IsInitialized", &VehicleController::IsInitialized)
        .Property("OnGround", &VehicleController::OnGround);
}

// One wheel touching is enough. A wheel without a collider counts as not touching, and with no
// wheels the answer is false.
bool VehicleController::OnGround() const {
    return std::ranges::any_of(Wheels, [](const WheelControl& wheel) {
        return wheel.Collider && wheel.Collider->Grounded();
    });
}

void VehicleController::OnCreate() {
    rigibody = GetComponent<Body>();
    // Taken before the first physics step, since that writes over the body's drag.
    normalDrag = rigibody->drag;
    Initialize();
    if (!IsInitialized) {
        Log::Error(
            "VehicleController: There were problems initializing {0}. This class will not run.",
            Name());
    }
    rigibody->SetCentreOfMass(CenterOfMass);
}

void VehicleController::OnFrame() {
    if (!IsInitialized) return;
    if (isCanUse) {
        for (WheelControl& wheel : Wheels) Drive(wheel);
    }
    if (HasInAirControl && !OnGround()) TurnInAir();
    for (WheelControl& wheel : Wheels) {
        if (wheel.Transform) Align(wheel);
    }
}

void VehicleController::OnPhysicsStep() {
    if (!IsInitialized) return;
    const Vec3 currentVelocity = rigibody->Velocity();
    const Vec3 level = Flat(currentVelocity);
    // Only the level part is scaled, so a fall or a jump keeps its speed. With a maximum of 25,
    // (30, -5, 40) has a level speed of 50 and becomes (15, -5, 20).
    if (LimitHorizontalVelocity && Length(level) > MaxHorizontalVelocity) {
        rigibody->SetVelocity(Normalised(level) * MaxHorizontalVelocity +
                              axis::up * currentVelocity.y);
    }
    // Steering does not count: a vehicle that is steered with neither throttle nor e-brake gets
    // NotCtrlGrag.
    const bool controlled = Axis(ThrottleAxisName) != 0 || Axis(EBrakeButtonName) != 0;
    rigibody->drag = controlled ? normalDrag : NotCtrlGrag;
}

void VehicleController::Initialize() {
    // The later checks can clear this flag but not set it. They run even after a failure here, so
    // the log gets the other problems in the same run.
    IsInitialized = NumWheels <= std::ssize(Wheels);
    if (IsInitialized) {
        // With NumWheels at 4 and 6 wheels listed, the last 2 are dropped. A negative number
        // counts as 0.
        Wheels.resize(static_cast<size_t>(std::max(NumWheels, 0)));
    } else {
        Log::Error("VehicleController: {0} lists fewer than {1} wheels.", Name(), NumWheels);
    }
    CheckInputName(ThrottleAxisName, "throttle", "axis");
    CheckInputName(SteeringAxisName, "steering", "axis");
    CheckInputName(EBrakeButtonName, "e-brake", "button");
    for (int index = 0; index < std::ssize(Wheels); ++index) InitializeWheel(Wheels[index], index);
    WarnOfMismatches();
}

void VehicleController::CheckInputName(const std::string& name, std::string_view role,
                                       std::string_view kind) {
    // An empty name means that the vehicle does without this control, which is not an error.
    if (name.empty() || KeyboardAxis(name).has_value()) return;
    Log::Error("VehicleController: {0}'s {2} {3} ({1}) is not a valid {3} name.", Name(), name,
               role, kind);
    IsInitialized = false;
}

void VehicleController::InitializeWheel(WheelControl& wheel, int index) {
    const auto report = [&](Log::Level level, std::string_view problem) {
        Log::Write(level,
                   fmt::format("VehicleController: {}'s wheel #{} {}.", Name(), index, problem));
    };
    if (wheel.Collider) {
        wheel.fwheelFrinctionCure = wheel.Collider->forwardFriction;
        // Drive puts this stiffness back when the e-brake is let go.
        wheel.nomralStiffness = wheel.fwheelFrinctionCure.stiffness;
    } else {
        report(Log::Level::Error, "does not have a wheel collider");
        IsInitialized = false;
    }
    if (wheel.HasTorque && wheel.Torque == 0) {
        report(Log::Level::Warning, "is set to have torque but no torque value");
    }
    if (wheel.HasSteering && wheel.SteerAngle == 0) {
        report(Log::Level::Warning, "is set to have steering but no steer angle");
    }
    if (!wheel.Transform) report(Log::Level::Warning, "does not have an object");
}

// Compares settings that are of use only in pairs, such as an axis and the wheels it feeds. What
// it finds is only logged: IsInitialized is left as it is.
void VehicleController::WarnOfMismatches() const {
    // Takes a pointer to a member, so one test serves for both Torque and SteerAngle.
    const auto anyWheelHas = [&](float WheelControl::*value) {
        return std::ranges::any_of(Wheels,
                                   [&](const WheelControl& wheel) { return wheel.*value != 0; });
    };
    const bool throttle = !ThrottleAxisName.empty();
    const bool torque = anyWheelHas(&WheelControl::Torque);
    const bool steering = !SteeringAxisName.empty();
    const bool steerAngles = anyWheelHas(&WheelControl::SteerAngle);
    const bool brakeButton = !EBrakeButtonName.empty();
    const bool airSpeeds = InAirYawSpeed != 0 || InAirPitchSpeed != 0 || InAirRollSpeed != 0;

    const std::pair<bool, std::string_view> mismatches[] = {
        {throttle && !torque, "a throttle axis but no wheels with torque"},
        {!throttle && torque, "wheels with torque but no throttle axis"},
        {steering && !steerAngles, "a steering axis but no wheels with steering angles"},
        {!steering && steerAngles, "wheels with steering angles but no steering axis"},
        {!brakeButton && EBrakePower != 0, "e-brake power but no e-brake button"},
        {brakeButton && EBrakePower == 0, "an e-brake button but no e-brake power"},
        {HasInAirControl && !airSpeeds, "in-air control but has no in-air speeds"},
        {!HasInAirControl && airSpeeds, "in-air speeds but does not have in-air control"},
        {LimitHorizontalVelocity && MaxHorizontalVelocity == 0,
         "a maximum horizontal velocity of 0"},
    };
    for (const auto& [found, mismatch] : mismatches) {
        if (found) Log::Warning("VehicleController: {} has {}.", Name(), mismatch);
    }
}

void VehicleController::Drive(WheelControl& wheel) const {
    // The set-up fails when a wheel has no collider, and OnFrame then returns before it gets here.
    WheelCollider& collider = *wheel.Collider;
    collider.driveTorque = wheel.Torque * Axis(ThrottleAxisName);
    if (wheel.HasEBrake) {
        const float brake = Axis(EBrakeButtonName);
        collider.brakeTorque = EBrakePower * brake;
        // The torque is in proportion to the input, but the stiffness is not: a brake of 0.1 gives
        // a tenth of EBrakePower and the whole of EBrakeStiffness. The change is made in the
        // wheel's own copy of the friction, which is then assigned back.
        wheel.fwheelFrinctionCure.stiffness = brake != 0 ? EBrakeStiffness : wheel.nomralStiffness;
        collider.forwardFriction = wheel.fwheelFrinctionCure;
    }
    if (wheel.HasSteering) collider.steerAngle = wheel.SteerAngle * Axis(SteeringAxisName);
}

void VehicleController::TurnInAir() {
    // Read from the keys, not from the virtual input that Drive uses; a name that the keys do not
    // feed, such as an empty one, gives 0. With steering at 1, InAirYawSpeed at 90 and a frame of
    // 0.02 s, the yaw is 1.8 degrees.
    const float steering = KeyboardAxis(SteeringAxisName).value_or(0) * Time::Delta();
    const float throttle = KeyboardAxis(ThrottleAxisName).value_or(0) * Time::Delta();
    if (steering == 0 && throttle == 0) return;
    // Steering yaws and rolls at once, with opposite signs, while throttle pitches.
    GetTransform().Rotate(
        {-throttle * InAirPitchSpeed, steering * InAirYawSpeed, -steering * InAirRollSpeed});
}

void VehicleController::Align(WheelControl& wheel) const {
    const Vec3 velocity = rigibody->Velocity();
    // Outside the cone the wheels turn backwards; a slide at 90 degrees to the nose is outside it.
    const float direction = Angle(GetTransform().Forward(), velocity) < forwardCone ? 1 : -1;
    wheel.Rotation += Length(velocity) * Time::Delta() * wheelDegreesPerMetre * direction;
    wheel.Transform->SetPosition(wheel.Collider->HubPosition());
    wheel.Transform->SetLocalAngles({wheel.Rotation, wheel.Collider->steerAngle, 0});
}

}  // namespace kerbside
