/*
 * Wraps properties of UI components as pairs of a getter and a setter, for the general tweens to
 * drive. Single numbers go through `Number`, which works on a reference to the number itself,
 * while positions and sizes go through `Pair`, which calls the transform's own methods.
 */
#include "engine/ui/UiTweens.h"

namespace kerbside::tween {
namespace {

/// `select` gives a reference to one of the target's numbers.
template <class T>
Tween Number(Ref<T> target, float& (*select)(T&), float end, float seconds) {
    // The lambdas copy `target` and `select`, since they outlive this call, and look the number up
    // afresh at each read and write.
    return Float(
        target, [=] { return select(*target); }, [=](float value) { select(*target) = value; }, end,
        seconds);
}

Tween Pair(Ref<RectTransform> target, Vec2 (RectTransform::*get)() const,
           void (RectTransform::*set)(Vec2), Vec2 end, float seconds) {
    // The vector tween works on four numbers, so the last two are held at zero and dropped again
    // on the way back.
    return Vector(
        target, [=] { return Vec4(((*target).*get)(), 0, 0); },
        [=](Vec4 value) { ((*target).*set)(Vec2(value)); }, {end, 0, 0}, seconds);
}

}  // namespace

Tween Tint(Ref<Graphic> target, Colour end, float seconds) {
    return Tint(
        target, [=] { return target->colour; }, [=](Colour value) { target->colour = value; }, end,
        seconds);
}

Tween Fade(Ref<Graphic> target, float endAlpha, float seconds) {
    const auto alpha = [](Graphic& graphic) -> float& { return graphic.colour.a; };
    // The plus turns the lambda into a plain function pointer, without which the compiler could
    // not match it to `Number`'s template parameter.
    return Number(target, +alpha, endAlpha, seconds);
}

Tween Fade(Ref<CanvasGroup> target, float endAlpha, float seconds) {
    const auto alpha = [](CanvasGroup& group) -> float& { return group.alpha; };
    return Number(target, +alpha, endAlpha, seconds);
}

Tween Fill(Ref<Image> target, float endAmount, float seconds) {
    const auto amount = [](Image& image) -> float& { return image.fillAmount; };
    return Number(target, +amount, endAmount, seconds);
}

Tween AnchoredPosition(Ref<RectTransform> target, Vec2 end, float seconds) {
    return Pair(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                seconds);
}

Tween SizeDelta(Ref<RectTransform> target, Vec2 end, float seconds) {
    return Pair(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

}  // namespace kerbside::tween
