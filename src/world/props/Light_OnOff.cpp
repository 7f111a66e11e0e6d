/*
 * Starts a short task every 1.8 s that hides the object, waits and shows it again.
 */
#include "world/props/Light_OnOff.h"

#include "engine/scene/TypeInfo.h"
#include "frontend/unlock/UnlockTypePanel.h"

namespace kerbside {

namespace {

constexpr float period = 1.8f;

}  // namespace

void Light_OnOff::Describe(TypeInfo<Light_OnOff>& type) {
    type.Field("light", &Light_OnOff::light).Method("OnOff", &Light_OnOff::OnOff);
}

void Light_OnOff::OnStart() {
    CallRepeating("OnOff", 0, period);
}

void Light_OnOff::OnOff() {
    StartTask(Blink());
}

Task Light_OnOff::Blink() {
    UnlockTypePanel::ToggleOjectActive(light, false);
    // Half of the period: off from 0 to 0.9 s, then on until the next blink at 1.8 s.
    co_await Seconds(period / 2);
    UnlockTypePanel::ToggleOjectActive(light, true);
}

}  // namespace kerbside
