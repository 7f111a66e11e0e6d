#pragma once

#include "services/hub/SDKComponent.h"

namespace kerbside {

/// The title menu.
class Cover : public SDKComponent {
public:
    Ref<SceneObject> LockFreemodeImage;
    Ref<SceneObject> nomalFreemodeImage;
    bool isSettingOpen = false;

    static void Describe(TypeInfo<Cover>& type);

    /// Story mode. The very first time it skips the garage and starts level 1.
    void OnPlayer();
    void OnFreeMode();
    void OnHelp();
    /// Opens the settings, or closes them if they are open.
    void OnSetting();
    void OnCloseSetting();
    void CheckFreeModeIsUnlock();
    /// Free mode asks for no stars, so there is no count to bring up to date.
    void FreshStarNumber() {}

    void OnCreate() override { CheckFreeModeIsUnlock(); }
    void OnStart() override;
};

}  // namespace kerbside
