#pragma once

#include <string>

#include "ui/animation/LoopingTween.h"

namespace kerbside {

class Text;

/// Types a text out, again and again.
class TextAnimation : public LoopingTween {
public:
    Ref<Text> item;
    std::string tipInfo;   ///< The whole text.
    float startValue = 0;  ///< Characters shown.
    float endValue = 0;

    static void Describe(TypeInfo<TextAnimation>& type);

private:
    Ref<Object> Target() override { return this; }
    Tween Rewind() override;
    void FreshText();

    float currentLength = 0;
};

}  // namespace kerbside
