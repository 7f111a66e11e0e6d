/*
 * Types a text out by tweening a character count and cutting the whole text to that count at each
 * step.
 */
#include "ui/animation/TextAnimation.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace kerbside {

void TextAnimation::Describe(TypeInfo<TextAnimation>& type) {
    type.Base<LoopingTween>()
        .Field("item", &TextAnimation::item)
        .Field("tipInfo", &TextAnimation::tipInfo)
        .Field("startValue", &TextAnimation::startValue)
        .Field("endValue", &TextAnimation::endValue);
}

Tween TextAnimation::Rewind() {
    // Used for the start value and as the tween's setter, so the stored length and the visible
    // text change together.
    const auto show = [this](float length) {
        currentLength = length;
        FreshText();
    };
    show(startValue);
    return tween::Float(
        this, [this] { return currentLength; }, show, endValue, duration);
}

void TextAnimation::FreshText() {
    std::string_view whole = tipInfo;
    // The cast drops the fraction: a length of 3.9 still shows three characters.
    if (item) item->text = utf8::TakeFront(whole, static_cast<int>(currentLength));
}

}  // namespace kerbside
