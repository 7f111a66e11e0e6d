#pragma once

#include "engine/tween/Tweens.h"
#include "ui/animation/LoopingTween.h"

namespace kerbside {

class RectTransform;

/// A loop of a rectangle's place, turn or scale. A rectangle can have only one at a time.
class RectAnimation : public LoopingTween {
public:
    Ref<RectTransform> item;
    Vec3 startValue;
    Vec3 endValue;

    static void Describe(TypeInfo<RectAnimation>& type);

private:
    Ref<Object> Target() override;
};

class AnchorPositionAnimation : public RectAnimation {
    Tween Rewind() override;
};

class ScaleAnimation : public RectAnimation {
    Tween Rewind() override;
};

class RotationAnimation : public RectAnimation {
public:
    tween::Turn rotateMode = tween::Turn::Shortest;

    static void Describe(TypeInfo<RotationAnimation>& type);

private:
    Tween Rewind() override;
};

}  // namespace kerbside
