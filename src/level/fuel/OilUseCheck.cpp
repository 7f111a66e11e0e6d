/*
 * Reports the throttle to the fuel keeper in each frame and cuts the pedal's axis once the tank
 * reads zero or less.
 */
#include "level/fuel/OilUseCheck.h"

#include "engine/input/VirtualInput.h"
#include "engine/scene/TypeInfo.h"
#include "level/controls/AxisButton.h"
#include "level/fuel/OilAdder.h"

namespace kerbside {

void OilUseCheck::Describe(TypeInfo<OilUseCheck>& type) {
    type.Field("oilAxis", &OilUseCheck::oilAxis)
        .Field("DpadAxis", &OilUseCheck::DpadAxis)
        .Field("useOil", &OilUseCheck::useOil);
}

void OilUseCheck::OnFrame() {
    const bool pressed = VirtualInput::Of(Registry::Driving).Demand(oilAxis) != 0;
    Report(useOil && pressed, useOil && OilAdder::GetSington()->OilPesent() <= 0);
}

// OnDisable comes here too, to lift the cut, so the keeper is looked up without creating one.
void OilUseCheck::Report(bool pressed, bool dry) {
    if (const Ref<OilAdder> keeper = OilAdder::Existing()) keeper->decreaseOil = pressed;
    if (DpadAxis) VirtualInput::Of(Registry::Driving).SetCut(DpadAxis->axisName, dry);
}

}  // namespace kerbside
