/*
 * Switches a pedal between forwards and backwards by changing the value its axis heads for, and
 * greys the label of the other direction.
 */
#include "level/controls/DirCtrl.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "level/controls/AxisButton.h"

namespace kerbside {

void DirCtrl::Describe(TypeInfo<DirCtrl>& type) {
    type.Field("button", &DirCtrl::button)
        .Field("dButton", &DirCtrl::dButton)
        .Field("rButton", &DirCtrl::rButton)
        .Method("OnUp", &DirCtrl::OnUp)
        .Method("OnDown", &DirCtrl::OnDown);
}

void DirCtrl::Select(bool forward) {
    constexpr Colour grey{0.5f, 0.5f, 0.5f, 1};
    dButton->colour = forward ? colours::white : grey;
    rButton->colour = forward ? grey : colours::white;
    // The pedal reads this every frame, so a change while it is held ramps the axis from 1 through
    // 0 to -1.
    button->axisValue = forward ? 1 : -1;
}

}  // namespace kerbside
