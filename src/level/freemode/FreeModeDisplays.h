#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

class Image;

/// Shows the parts of a screen that belong to the chosen mode.
class FreeModeUI : public Component {
public:
    std::vector<Ref<SceneObject>> freeModeUI;
    std::vector<Ref<SceneObject>> nomalModeUI;

    static void Describe(TypeInfo<FreeModeUI>& type);

    void OnStart() override;

    void SetModeUI(bool isFreeMode);
};

/// On a menu's free-mode button: invites the player until free mode has been visited.
class FreeModeLockInfo : public Component {
public:
    std::vector<Ref<SceneObject>> freeModeObj;  ///< Lock marks, which are never shown.
    Ref<SceneObject> tip;                       ///< Optional.
    Ref<Image> aa;                              ///< Makes way for the tip.

    static void Describe(TypeInfo<FreeModeLockInfo>& type);

    void OnStart() override;
};

/// The title's pop-up about free mode, which is always open to the player.
class FreeModePopPanel : public SDKComponent {
public:
    Ref<SceneObject> LockFreemodeImage;
    Ref<SceneObject> nomalFreemodeImage;

    static void Describe(TypeInfo<FreeModePopPanel>& type);

    void OnCreate() override;
    void OnStart() override { CheckFreeModeIsUnlock(); }

    void CheckFreeModeIsUnlock();
    void HideFreePanel();
};

/// On a text of the result panel: shows how much of the total is the prize for finishing.
class FinishPrizeText : public Component {
public:
    void OnEnable() override;
};

}  // namespace kerbside
