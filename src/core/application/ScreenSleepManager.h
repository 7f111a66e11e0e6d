#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps the screen awake while the game is being played. The first one lasts for the whole run.
class ScreenSleepManager : public Component {
public:
    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;  ///< Also when the game is paused or loses focus.

    static void Describe(TypeInfo<ScreenSleepManager>& type);

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();
    /// A designer's operation: names the object after the component.
    void Reset();

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    enum class Sleep { Never = -1, SystemSetting = -2 };

    void React(std::string_view event, bool playing);
    void Apply(Sleep value);

    static inline Ref<ScreenSleepManager> _instance;

    Sleep sleep = Sleep::SystemSetting;
};

}  // namespace kerbside
