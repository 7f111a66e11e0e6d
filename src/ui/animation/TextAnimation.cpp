#include "ui/animation/TextAnimation.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

std::string FirstCharacters(const std::string& text, int count) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (!continuesCharacter && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace

void TextAnimation::Describe(TypeInfo<TextAnimation>& type) {
    type.Base<LoopingTween>()
        .Field("item", &TextAnimation::item)
        .Field("tipInfo", &TextAnimation::tipInfo)
        .Field("startValue", &TextAnimation::startValue)
        .Field("endValue", &TextAnimation::endValue);
}

Tween TextAnimation::Rewind() {
    const auto show = [this](float length) {
        currentLength = length;
        FreshText();
    };
    show(startValue);
    return tween::Float(
        this, [this] { return currentLength; }, show, endValue, duration);
}

void TextAnimation::FreshText() {
    if (item) item->text = FirstCharacters(tipInfo, static_cast<int>(currentLength));
}

}  // namespace kerbside
