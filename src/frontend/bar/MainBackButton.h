#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Button;

/// The back button on the screen. It undoes one thing at a time: panels that were put aside, open
/// panels, the level panel, and at last the scene.
class MainBackButton : public Component {
public:
    Ref<Button> backButton;                      ///< By default the object's own.
    std::string backSceneName = "Cover";         ///< Empty for none.
    float clickMinInterval = 1;                  ///< Seconds of real time.
    bool checkifNeedItem = false;                ///< It shows only while there is a way back.
    std::vector<Ref<SceneObject>> conflitItems;  ///< With that, these show while it does not.
    float lastClickTime = -1;

    static void Describe(TypeInfo<MainBackButton>& type);

    static bool NeedBackButton(const std::string& backSceneName);
    /// False when it only hid the level panel, or found nothing to do.
    static bool OnBackAction(Ref<Component> aSender, const std::string& backSceneName);
    void OnBackClick();
    /// A designer's operation: takes the object's own button.
    void Reset();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
