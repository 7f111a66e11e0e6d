/*
 * Animates a position between two values and colours the graphic from the gradient at that
 * position.
 */
#include "ui/animation/ColorAniamtion.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace kerbside {

void ColorAniamtion::Describe(TypeInfo<ColorAniamtion>& type) {
    type.Base<LoopingTween>()
        .Field("item", &ColorAniamtion::item)
        .Field("colorGradient", &ColorAniamtion::colorGradient)
        .Field("startValue", &ColorAniamtion::startValue)
        .Field("endValue", &ColorAniamtion::endValue);
}

Tween ColorAniamtion::Rewind() {
    const auto show = [this](float position) {
        currentValue = position;
        FreshColor();
    };
    // Puts the position back before the tween is built. The tween reads it through the getter, and
    // would otherwise find the value where the last run ended.
    show(startValue);
    return tween::Float(
        this, [this] { return currentValue; }, show, endValue, duration);
}

void ColorAniamtion::FreshColor() {
    // Without a graphic the position still advances, but nothing is coloured.
    if (item) item->colour = colorGradient.Evaluate(currentValue);
}

}  // namespace kerbside
