/*
 * Sets a driving axis to full forward or full reverse when its pedal is pressed.
 */
#include "level/controls/ThrottleCtrl1.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Toggle.h"

namespace kerbside {

void ThrottleCtrl1::Describe(TypeInfo<ThrottleCtrl1>& type) {
    type.Field("gears", &ThrottleCtrl1::gears)
        .Field("Name", &ThrottleCtrl1::Name)
        .Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown)
        .Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
}

void ThrottleCtrl1::OnThrottleDown() {
    // The switch is read at the press only, so moving it while the pedal is down takes effect at
    // the next press.
    axis.Set(gears->IsOn() ? 1 : -1);
}

}  // namespace kerbside
