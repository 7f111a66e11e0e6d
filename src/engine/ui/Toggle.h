#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace kerbside {

/// A switch that each click flips.
class Toggle : public Control {
public:
    Ref<SceneObject> whenOn;  ///< Active only while it is on.
    Ref<SceneObject> whenOff;
    Event<bool> onChanged;
    Event<> onTurnedOn;
    Event<> onTurnedOff;

    static void Describe(TypeInfo<Toggle>& type);

    void OnCreate() override { ShowState(); }

    bool IsOn() const { return isOn; }
    /// Raises the events, but only when that changes it.
    void SetOn(bool on);

protected:
    void Operate() override { SetOn(!isOn); }

private:
    void SetOnSilently(bool on);
    void ShowState();

    bool isOn = false;
};

}  // namespace kerbside
