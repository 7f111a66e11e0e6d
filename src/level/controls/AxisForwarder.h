/*
 * Copies the value of a named axis from one registry to another once a frame, while the component
 * is enabled.
 */
#pragma once

#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Repeats an axis of one registry in another.
class AxisForwarder : public Component {
public:
    // Used on both sides, so the registries alone tell source from copy.
    std::string axisName = "Horizontal";
    Registry from = Registry::Joystick;
    Registry to = Registry::Driving;

    static void Describe(TypeInfo<AxisForwarder>& type);

    void OnEnable() override { axis.Register(to, axisName); }
    // The source is looked up by name each frame, so no handle to it is kept between frames.
    void OnFrame() override { axis.Set(VirtualInput::Of(from).Axis(axisName)); }
    void OnDisable() override { axis.Unregister(); }

private:
    VirtualAxis axis;
};

}  // namespace kerbside
