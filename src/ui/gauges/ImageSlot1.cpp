/*
 * Copies each new value straight into the shown fraction and redraws the label in the same call,
 * with no movement left for later frames.
 */
#include "ui/gauges/ImageSlot1.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ImageSlot1::Describe(TypeInfo<ImageSlot1>& type) {
    type.Base<Gauge>().Field("integeter", &ImageSlot1::integeter);
}

void ImageSlot1::FreshInfo(float currentValue) {
    currentSlot = currentValue;
    currentPercent = FractionOf(currentValue);
    SetPercentSlot();
}

void ImageSlot1::SetPercentSlot() {
    // Truncation goes towards zero: 3.9 is labelled 3, and -3.9 is labelled -3.
    const auto labelled = [this](float value) { return integeter ? std::trunc(value) : value; };
    ShowValues(labelled(currentSlot), labelled(targetSlot));
}

}  // namespace kerbside
