/*
 * Switches the screen's sleep setting as the application changes state. Pause, focus and quit
 * events all pass through React, which picks one of two setters; each setter obeys its own flag
 * before Apply records the choice and passes it to the window. The first instance to start claims
 * the shared reference and asks for a waking screen straight away.
 */
#include "core/application/ScreenSleepManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Window.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ScreenSleepManager::Describe(TypeInfo<ScreenSleepManager>& type) {
    using Self = ScreenSleepManager;
    type.Field("disableScreenSleepWhenFocuson", &Self::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &Self::enableScreenSlepWhenQuit)
        .Method("SetScreenNeverSleep", &Self::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &Self::SetScreenSleepWithSystemSetting)
        .Method("Reset", &Self::Reset);
}

void ScreenSleepManager::Reset() {
    GetObject().SetName("ScreenSleepManager");
}

void ScreenSleepManager::OnStart() {
    // A later copy removes its whole object and returns before it can touch the sleep setting
    // here.
    if (_instance) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    KeepAcrossScenes(this);
    SetScreenNeverSleep();
}

void ScreenSleepManager::OnApplicationPause(bool paused) {
    // Resuming arrives as paused = false, so the flag is inverted to mean playing.
    React("OnApplicationPause " + ToText(paused), !paused);
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
    React("OnApplicationFocus " + ToText(focused), focused);
}

void ScreenSleepManager::OnApplicationQuit() {
    React("OnApplicationQuit", false);
}

void ScreenSleepManager::React(std::string_view event, bool playing) {
    if (playing) {
        SetScreenNeverSleep();
    } else {
        SetScreenSleepWithSystemSetting();
    }
    // Logs the stored value, -1 or -2, which stays as it was when a flag held the setter back.
    Log::Info("{} Sleep Time Out {}", event, static_cast<int>(sleep));
}

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) Apply(Sleep::Never);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) Apply(Sleep::SystemSetting);
}

void ScreenSleepManager::Apply(Sleep value) {
    sleep = value;
    Window::AllowSleep(value == Sleep::SystemSetting);
}

}  // namespace kerbside
