/*
 * Drives a gauge whose display lags behind its value. FreshInfo only stores the value and the
 * fraction to reach; OnFrame then moves `currentPercent` there step by step and redraws the label
 * and needle after each step. The warning is handled first in every frame, so its countdown runs
 * on while the needle is at rest.
 */
#include "ui/gauges/ImageSlot.h"

#include "core/data/Main.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void ImageSlot::Describe(TypeInfo<ImageSlot>& type) {
    type.Base<Gauge>()
        .Field("rotationPointer", &ImageSlot::rotationPointer)
        .Field("targetRotationPointerStartRotation", &ImageSlot::targetRotationPointerStartRotation)
        .Field("targetRotationPointerEndRotation", &ImageSlot::targetRotationPointerEndRotation)
        .Field("warningTimeLeft", &ImageSlot::warningTimeLeft)
        .Field("warningTween", &ImageSlot::warningTween)
        .Field("maxDelataSpeed", &ImageSlot::maxDelataSpeed)
        .Field("targetPercent", &ImageSlot::targetPercent);
}

void ImageSlot::OnStart() {
    // Only level 2 waits for as long as was authored.
    if (Main::Sington()->GetUserData()->nowlevel != 2) warningTimeLeft = 0.2f;
}

void ImageSlot::OnFrame() {
    ToggleWarning(IsInWarningRange());
    // Exact comparison works because the last step assigns the target itself.
    if (currentPercent == targetPercent) return;
    // At the default speed of 100 a frame of 0.02 seconds allows a step of 2, twice the whole
    // gauge, so a lower speed is needed for a visible sweep.
    const float step = maxDelataSpeed * Time::Delta();
    const bool arrives = std::abs(targetPercent - currentPercent) <= step;
    currentPercent = arrives ? targetPercent : MoveTowards(currentPercent, targetPercent, step);
    FreshPercentInfo();
}

void ImageSlot::FreshInfo(float currentValue) {
    currentSlot = currentValue;
    targetPercent = FractionOf(currentValue);
}

void ImageSlot::ToggleWarning(bool warnFlag) {
    ShowWarning(warnFlag);
    // Time spent outside the range neither counts nor resets the countdown. Once it has run out
    // this returns early, so the tween can start only in the frame that crosses zero, and not if
    // it is already playing then.
    if (!warningImage || !warnFlag || warningTimeLeft <= 0) return;
    warningTimeLeft -= Time::Delta();
    if (warningTimeLeft <= 0 && warningTween && !warningTween->isTweening) warningTween->Show();
}

void ImageSlot::FreshPercentInfo() {
    ShowValues(currentSlot, targetSlot);
    if (!rotationPointer) return;
    rotationPointer->SetLocalAngles(
        Lerp(targetRotationPointerStartRotation, targetRotationPointerEndRotation, currentPercent));
}

}  // namespace kerbside
