/*
 * Copies the size of an image, plus an adjustment, into the layout element on the same object,
 * either in one go through Reset or step by step.
 */
#include "ui/utilities/LayoutElementAdjust.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"

namespace kerbside {

void LayoutElementAdjust::Describe(TypeInfo<LayoutElementAdjust>& type) {
    type.Field("targetLayoutElement", &LayoutElementAdjust::targetLayoutElement)
        .Field("targetImage", &LayoutElementAdjust::targetImage)
        .Field("rectAdjustValue", &LayoutElementAdjust::rectAdjustValue)
        .Method("Reset", &LayoutElementAdjust::Reset)
        .Method("GetElement", &LayoutElementAdjust::GetElement)
        .Method("SetPerfectLayoutElement", &LayoutElementAdjust::SetPerfectLayoutElement);
}

void LayoutElementAdjust::Reset() {
    // This goes first because the sizing reads the two references that it fills.
    GetElement();
    SetPerfectLayoutElement();
}

void LayoutElementAdjust::GetElement() {
    targetLayoutElement = GetComponent<LayoutElement>();
    targetImage = GetComponent<Image>();
}

void LayoutElementAdjust::SetPerfectLayoutElement() {
    // With either reference missing, the layout element keeps the sizes it had.
    if (!targetLayoutElement || !targetImage) return;
    // The sum is cut, not rounded: a width of 120.7 with an adjustment of 2.5 makes 123.2, which
    // becomes 123.
    const Vec2 size = glm::trunc(RectOf(*targetImage).SizeDelta() + rectAdjustValue);
    targetLayoutElement->preferredWidth = targetLayoutElement->minWidth = size.x;
    targetLayoutElement->preferredHeight = targetLayoutElement->minHeight = size.y;
}

}  // namespace kerbside
