/*
 * Swaps two objects by whether the list of games is ready and, while it is, plays the icon's
 * animation at intervals. OnFrame runs the timer and starts the animation; EndPlayAnimation resets
 * both and shows the panel tween.
 */
#include "promotion/list/MoreGameAnimation.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "ui/animation/UiAnimation.h"
#include "ui/panels/UITween.h"

namespace kerbside {
namespace {

constexpr float repeatingAnimationTime = 0.5f;

}  // namespace

void MoreGameAnimation::Describe(TypeInfo<MoreGameAnimation>& type) {
    type.Field("hasObject", &MoreGameAnimation::hasObject)
        .Field("noObject", &MoreGameAnimation::noObject)
        .Field("iconAnimation", &MoreGameAnimation::iconAnimation)
        .Field("timeDuration", &MoreGameAnimation::timeDuration)
        .Field("uitweenname", &MoreGameAnimation::uitweenname)
        .Property("isPlaying", &MoreGameAnimation::isPlaying)
        .Method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
}

void MoreGameAnimation::OnFrame() {
    const bool isReady = PromotMoreGamesList::Instance()->readyToShow();
    PromotDetailFillItem::SetActive(hasObject, isReady);
    PromotDetailFillItem::SetActive(noObject, !isReady);
    if (!isReady) return;

    timer += Time::UnscaledDelta();
    // The timer starts at timeDuration, so the first animation comes as soon as the list is ready.
    // Later pauses count from the end of an animation, where the timer returns to 0.
    if (isPlaying || timer <= timeDuration) return;
    isPlaying = true;
    const auto end = Guarded([this] { EndPlayAnimation(); });
    if (iconAnimation->loop == 0) return iconAnimation->PlayOnce(end, true);
    iconAnimation->PlayOnce(nullptr, true);
    // A looping animation has no end to report, so half a second stands for it.
    tween::DelayedCall(this, repeatingAnimationTime, end);
}

void MoreGameAnimation::EndPlayAnimation() {
    isPlaying = false;
    timer = 0;
    Zolvi::Widget::UITween::ShowTween(uitweenname, true);
}

}  // namespace kerbside
