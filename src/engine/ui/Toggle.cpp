/*
 * Keeps an on/off flag, shows one of two objects to match it, and raises events when `SetOn`
 * changes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Toggle::Describe(TypeInfo<Toggle>& type) {
    type.Base<Control>()
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOnSilently)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onChanged", &Toggle::onChanged)
        .Field("onTurnedOn", &Toggle::onTurnedOn)
        .Field("onTurnedOff", &Toggle::onTurnedOff)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    // The state is stored and shown before the events go out, so a handler that reads `IsOn` gets
    // the new value.
    SetOnSilently(on);
    onChanged.Raise(on);
    (on ? onTurnedOn : onTurnedOff).Raise();
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    // Before creation just the flag is stored, and `OnCreate` shows it later.
    if (IsCreated()) ShowState();
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace kerbside
