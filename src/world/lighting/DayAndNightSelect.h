#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The menu switch between day and night. It plays the tweens named "DayTime", which are shown by
/// day and hidden at night.
class DayAndNightSelect : public Component {
public:
    static void Describe(TypeInfo<DayAndNightSelect>& type);

    void OnStart() override;

    void FreshTime(bool withoutTween);
    /// Does nothing while the switch is still moving.
    void ToggleDayAndNight();
};

}  // namespace kerbside
