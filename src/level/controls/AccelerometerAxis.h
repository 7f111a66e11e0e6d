#pragma once

#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Feeds a joystick axis with how far the device leans to the right, unclamped.
class AccelerometerAxis : public Component {
public:
    std::string axisName = "Horizontal";
    float gyroTiltMultiplier = 2;

    static void Describe(TypeInfo<AccelerometerAxis>& type);

    void OnEnable() override { valueAxis.Register(Registry::Joystick, axisName); }
    void OnFrame() override;
    void OnDisable() override { valueAxis.Unregister(); }

protected:
    VirtualAxis valueAxis;
};

/// The same for a lean along the device's Z axis.
class AccelerometerAxis_Z : public AccelerometerAxis {
public:
    void OnFrame() override;
};

namespace Basic {

/// Feeds a driving axis instead, which is how tilting steers.
class AccelerometerAxis : public kerbside::AccelerometerAxis {
public:
    void OnEnable() override { valueAxis.Register(Registry::Driving, axisName); }
};

}  // namespace Basic

}  // namespace kerbside
