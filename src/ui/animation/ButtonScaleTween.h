#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

/// Grows its object while it is pressed, in real time.
class ButtonScaleTween : public Component, public PointerHandler {
public:
    Vec3 scaleTarget{1.1f};
    Vec3 oldScale{1};        ///< What it returns to, whatever scale it had before.
    float tweenTime = 0.3f;  ///< Seconds.
    Ease ease = Ease::OutExpo;

    static void Describe(TypeInfo<ButtonScaleTween>& type);

    void OnPointerDown(const Pointer&) override { ScaleTo(scaleTarget); }
    void OnPointerUp(const Pointer&) override { ScaleTo(oldScale); }
    void OnPointerExit(const Pointer&) override { ScaleTo(oldScale); }

private:
    void ScaleTo(Vec3 scale);
};

}  // namespace kerbside
