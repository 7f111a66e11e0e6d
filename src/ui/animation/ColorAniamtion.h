#pragma once

#include "ui/animation/LoopingTween.h"
#include "ui/tweens/Gradient.h"

namespace kerbside {

class Graphic;

/// Runs a graphic's colour through a gradient, again and again.
class ColorAniamtion : public LoopingTween {
public:
    Ref<Graphic> item;
    Gradient colorGradient;
    float startValue = 0;  ///< A position in the gradient.
    float endValue = 0;

    static void Describe(TypeInfo<ColorAniamtion>& type);

private:
    Ref<Object> Target() override { return this; }
    Tween Rewind() override;
    void FreshColor();

    float currentValue = 0;
};

}  // namespace kerbside
