#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Each tween's target, for killing it, is the component that is passed.
namespace kerbside::tween {

Tween Tint(Ref<Graphic> target, Colour end, float seconds);
Tween Fade(Ref<Graphic> target, float endAlpha, float seconds);
Tween Fade(Ref<CanvasGroup> target, float endAlpha, float seconds);
Tween Fill(Ref<Image> target, float endAmount, float seconds);
Tween AnchoredPosition(Ref<RectTransform> target, Vec2 end, float seconds);
Tween SizeDelta(Ref<RectTransform> target, Vec2 end, float seconds);

}  // namespace kerbside::tween
