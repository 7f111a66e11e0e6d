#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Records how a scene would like the screen's resolution to be scaled. The game always draws at
/// the window's own resolution, so none of the operations has anything to do.
class SetScreen : public Component {
public:
    enum class SetScreenType { DontSet, SetMobileResolutionScale, SetDesignResolutionScale };

    SetScreenType setType = SetScreenType::SetMobileResolutionScale;
    int designedWidth = 1280;
    int designedHight = 768;
    bool autoSet = true;

    static void Describe(TypeInfo<SetScreen>& type);

    void Set() {}
    void SetMobileResolutionScale() {}
    void SetDesignResolutionScale() {}
};

/// As SetScreen, without settings.
class SetScreenSolution : public Component {
public:
    static void Describe(TypeInfo<SetScreenSolution>& type);

    static void SetResolution() {}
};

}  // namespace kerbside
