/*
 * Supplies the looping tweens for a rectangle's position, scale and angles; each Rewind writes
 * startValue at once, so that it shows even during the delay.
 */
#include "ui/animation/RectAnimations.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

void RectAnimation::Describe(TypeInfo<RectAnimation>& type) {
    type.Base<LoopingTween>()
        .Field("item", &RectAnimation::item)
        .Field("startValue", &RectAnimation::startValue)
        .Field("endValue", &RectAnimation::endValue);
}

// The rectangle is the key by which tweens are ended, so two of these components on one item stop
// each other.
Ref<Object> RectAnimation::Target() {
    return item;
}

Tween AnchorPositionAnimation::Rewind() {
    item->SetAnchoredPosition3D(startValue);
    // The tween works on a Vec4, so the position travels with a fourth component of 0, which is
    // dropped on writing.
    return tween::Vector(
        item, [rect = item] { return Vec4(rect->AnchoredPosition3D(), 0); },
        [rect = item](Vec4 position) { rect->SetAnchoredPosition3D(Vec3(position)); },
        Vec4(endValue, 0), duration);
}

Tween ScaleAnimation::Rewind() {
    item->SetLocalScale(startValue);
    return tween::Scale(item, endValue, duration);
}

void RotationAnimation::Describe(TypeInfo<RotationAnimation>& type) {
    type.Base<RectAnimation>().Field("rotateMode", &RotationAnimation::rotateMode);
}

Tween RotationAnimation::Rewind() {
    item->SetLocalAngles(startValue);
    return tween::LocalAngles(item, endValue, duration, rotateMode);
}

}  // namespace kerbside
