#pragma once

#include <memory>

#include "services/hub/SDKComponent.h"

namespace kerbside {

class GDESceneDataData;
class Image;
class SelectType1;
class Text;
class UnlockTypePanel;

/// The card of one environment.
class SceneButton : public SDKComponent {
public:
    Ref<UnlockTypePanel> unlockPanel;  ///< Optional.
    Ref<Text> sceneName;
    Ref<Image> view;
    Ref<Image> lockImage;
    Ref<Image> outLine;  ///< Shows on every card but the current environment's.
    Ref<SelectType1> levelSelct;
    std::shared_ptr<GDESceneDataData> data;
    int mapNumber = 0;  ///< Its place in the list, which is also its page.

    static void Describe(TypeInfo<SceneButton>& type);

    void LoadData(std::shared_ptr<GDESceneDataData> record);
    void FreshDataState();
    /// The current environment's card also brings its page into view.
    void FreashSceneChoose();
    /// Makes an unlocked environment the current one.
    void OnClick();
    void UnlockSceneSuccess();

    void OnCreate() override;
};

}  // namespace kerbside
