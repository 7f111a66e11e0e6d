/*
 * Describes the button's settings and starts the one tween that press, release and exit share,
 * each with its own target scale.
 */
#include "ui/animation/ButtonScaleTween.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void ButtonScaleTween::Describe(TypeInfo<ButtonScaleTween>& type) {
    type.Field("scaleTarget", &ButtonScaleTween::scaleTarget)
        .Field("oldScale", &ButtonScaleTween::oldScale)
        .Field("tweenTime", &ButtonScaleTween::tweenTime)
        .Field("ease", &ButtonScaleTween::ease);
}

void ButtonScaleTween::ScaleTo(Vec3 scale) {
    // Unscaled lets the button respond even while game time is stopped.
    tween::Scale(GetTransform(), scale, tweenTime).Eased(ease).Unscaled();
}

}  // namespace kerbside
