#pragma once

#include "ui/gauges/Gauge.h"

namespace kerbside {

class UITween;

/// A gauge that moves towards its value at a limited speed, on game time, and can have a needle.
class ImageSlot : public Gauge {
public:
    Ref<Transform> rotationPointer;           ///< The needle, which turns between the next two.
    Vec3 targetRotationPointerStartRotation;  ///< Degrees.
    Vec3 targetRotationPointerEndRotation;
    /// Seconds in the warning range, all told, before `warningTween` plays for the only time.
    float warningTimeLeft = 2;
    Ref<UITween> warningTween;
    float maxDelataSpeed = 100;  ///< Whole gauges a second.

    float targetPercent = 0;  ///< Where the shown fraction is heading.

    static void Describe(TypeInfo<ImageSlot>& type);

    void OnStart() override;
    void OnFrame() override;

    /// The display follows over the next frames.
    void FreshInfo(float currentValue) override;

private:
    void ToggleWarning(bool warnFlag);
    void FreshPercentInfo();
};

}  // namespace kerbside
