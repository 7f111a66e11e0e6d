#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class AxisButton;

/// Tells the fuel keeper when the throttle is pressed, and cuts the throttle while the tank is dry.
class OilUseCheck : public Component {
public:
    std::string oilAxis = "Vertical";
    /// The pedal. Its whole axis is cut, keys included; with none, nothing is.
    Ref<AxisButton> DpadAxis;
    bool useOil = true;  ///< Its start clears this, and the level's controls then set it.

    static void Describe(TypeInfo<OilUseCheck>& type);

    void OnStart() override { useOil = false; }
    void OnFrame() override;
    void OnDisable() override { Report(false, false); }

private:
    void Report(bool pressed, bool dry);
};

}  // namespace kerbside
