#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

/// Records whether a video button is being pressed.
class WatchAdGetRewardButtonEffect : public Component, public PointerHandler {
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    int clickDir = 0;  ///< 1 while pressed.

    static void Describe(TypeInfo<WatchAdGetRewardButtonEffect>& type);

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
};

}  // namespace kerbside
