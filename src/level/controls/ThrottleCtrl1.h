#pragma once

#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Toggle;

/// A pedal that gives full throttle in the direction that a switch selects.
class ThrottleCtrl1 : public Component {
public:
    Ref<Toggle> gears;  ///< On is forward.
    std::string Name;   ///< Of the driving axis.

    static void Describe(TypeInfo<ThrottleCtrl1>& type);

    void OnThrottleDown();
    void OnThrottleUp() { axis.Set(0); }

    void OnEnable() override { axis.Register(Registry::Driving, Name); }
    void OnDisable() override { axis.Unregister(); }

private:
    VirtualAxis axis;
};

}  // namespace kerbside
