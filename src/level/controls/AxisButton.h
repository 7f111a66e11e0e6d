#pragma once

#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

/// An on-screen button that ramps a driving axis to a value while it is held, and back afterwards.
class AxisButton : public Component, public PointerHandler {
public:
    std::string axisName = "Horizontal";
    float axisValue = 1;
    float pressSpeed = 12;  ///< Units a second.
    float returnSpeed = 20;
    bool alsoButton = false;  ///< It holds the button of the same name as well.

    static void Describe(TypeInfo<AxisButton>& type);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { ++fingers; }
    void OnPointerUp(const Pointer&) override;

private:
    VirtualAxis axis;
    VirtualAxis button;
    int fingers = 0;
};

}  // namespace kerbside
