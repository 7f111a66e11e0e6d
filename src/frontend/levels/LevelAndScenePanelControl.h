#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

namespace Zolvi::Widget {
class UITween;
}

/// The garage's level panel, which is not on the panel stack.
class LevelAndScenePanelControl : public Component {
public:
    std::vector<Ref<Zolvi::Widget::UITween>> uitween;  ///< With none, it is scaled in and out.
    bool isShow = false;

    static void Describe(TypeInfo<LevelAndScenePanelControl>& type);

    /// None in a scene without one.
    static Ref<LevelAndScenePanelControl> instance() { return _instance; }

    void Show() { Play(true); }
    void Hide() { Play(false); }

    void OnCreate() override;

private:
    void Play(bool show);

    static inline Ref<LevelAndScenePanelControl> _instance;
};

}  // namespace kerbside
