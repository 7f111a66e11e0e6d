/*
 * Counts the fingers on a button and, once a frame, moves its axis towards the value that the
 * count calls for.
 */
#include "level/controls/AxisButton.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void AxisButton::Describe(TypeInfo<AxisButton>& type) {
    type.Field("axisName", &AxisButton::axisName)
        .Field("axisValue", &AxisButton::axisValue)
        .Field("pressSpeed", &AxisButton::pressSpeed)
        .Field("returnSpeed", &AxisButton::returnSpeed)
        .Field("alsoButton", &AxisButton::alsoButton);
}

void AxisButton::OnEnable() {
    axis.Register(Registry::Driving, axisName);
    if (alsoButton) button.RegisterButton(Registry::Driving, axisName);
}

void AxisButton::OnFrame() {
    const bool held = fingers > 0;
    // At the default speeds the axis goes from 0 to 1 in 1/12 s and back in 1/20 s. Unscaled time
    // keeps these times the same when game time is slowed.
    const float step = (held ? pressSpeed : returnSpeed) * Time::UnscaledDelta();
    axis.Set(MoveTowards(axis.Get(), held ? axisValue : 0, step));
    button.Set(held ? 1 : 0);
}

void AxisButton::OnDisable() {
    // Otherwise a finger that was down now would still count as holding the button when it is
    // enabled again.
    fingers = 0;
    axis.Unregister();
    button.Unregister();
}

void AxisButton::OnPointerUp(const Pointer&) {
    // A release can follow the reset in OnDisable. At -1, the next press would only reach 0 and
    // not count as held.
    fingers = std::max(fingers - 1, 0);
}

}  // namespace kerbside
