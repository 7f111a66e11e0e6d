/*
 * Starts groups of panel tweens in turn, each after its own delay plus a common interval. A show
 * first puts all groups at their start pose, a hide runs through its own or the reversed order,
 * and both hand over to Stagger, which schedules the turns. The overloads that take a delay only
 * store a request, which OnFrame counts down and then carries out.
 */
#include "ui/panels/UITweenList.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "ui/panels/UITween.h"

namespace kerbside::Zolvi::Widget {

void UITweenList::TweenElement::Describe(TypeInfo<TweenElement>& type) {
    type.Field("delayTime", &TweenElement::delayTime).Field("items", &TweenElement::items);
}

// False also for an element that is empty or whose items are all gone.
bool UITweenList::TweenElement::CheckIfActiveItems() const {
    return std::ranges::any_of(
        items, [](Ref<UITween> item) { return item && item->GetObject().IsActiveInHierarchy(); });
}

void UITweenList::Describe(TypeInfo<UITweenList>& type) {
    type.Field("isAutoPlay", &UITweenList::isAutoPlay)
        .Field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay)
        .Field("ignoreTimeScale", &UITweenList::ignoreTimeScale)
        .Field("showInterval", &UITweenList::showInterval)
        .Field("hideInterval", &UITweenList::hideInterval)
        .Field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder)
        .Field("elementList", &UITweenList::elementList)
        .Field("elementHideList", &UITweenList::elementHideList)
        .Method("StartShowTweens", &UITweenList::StartShowTweens)
        .Method("StartHideTweens", &UITweenList::StartHideTweens)
        .Method("ShowTweens", Overload<float>(&UITweenList::ShowTweens))
        .Method("HideTweens", Overload<float>(&UITweenList::HideTweens))
        .Method("SetTweensInitShow", &UITweenList::SetTweensInitShow)
        .Method("SetTweenInitHide", &UITweenList::SetTweenInitHide)
        .Method("ShowTweens", Overload<>(&UITweenList::ShowTweens))
        .Method("HideTweens", Overload<>(&UITweenList::HideTweens));
}

void UITweenList::OnStart() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::OnFrame() {
    if (!delayToShow && !delayToHide) return;
    delayLeft -= Time::UnscaledDelta();
    if (delayLeft > 0) return;

    // The request is cleared before it is carried out, so a new one made by a tween's listener
    // meanwhile is not wiped.
    delayLeft = -1;
    delayToHide = false;
    if (std::exchange(delayToShow, false)) {
        ShowTweens();
    } else {
        HideTweens();
    }
}

float UITweenList::ShowTweens() {
    // Groups whose turn comes later would otherwise stay in their old pose until then.
    SetTweensInitShow();
    return Stagger(elementList, showInterval, true);
}

float UITweenList::HideTweens() {
    return Stagger(HideOrder(), hideInterval, false);
}

// Even a delay of 0 waits for the next OnFrame.
void UITweenList::ShowTweens(float delay) {
    delayLeft = delay;
    delayToShow = true;
    delayToHide = false;
}

void UITweenList::HideTweens(float delay) {
    delayLeft = delay;
    delayToShow = false;
    delayToHide = true;
}

void UITweenList::SetTweensInitShow() {
    for (const TweenElement& element : elementList) UITween::SetTweenShow(element.items);
}

void UITweenList::SetTweenInitHide() {
    for (const TweenElement& element : HideOrder()) UITween::SetTweenTarget(element.items);
}

const std::vector<UITweenList::TweenElement>& UITweenList::HideOrder() {
    // Overwrites elementHideList on each call, so entries set by hand last only while the flag is
    // off. A, B, C becomes C, B, A, and each element keeps its own delayTime.
    if (hideElemntWithReverOrder) elementHideList.assign(elementList.rbegin(), elementList.rend());
    return elementHideList;
}

// With an interval of 0.3 and delays of 0, 0.5 and 0, the turns start at 0, 0.8 and 1.1, and the
// result is 1.4, as the last interval counts too. A skipped element is not played and adds neither
// its delay nor an interval.
float UITweenList::Stagger(const std::vector<TweenElement>& elements, float interval, bool show) {
    float start = 0;
    for (const TweenElement& element : elements) {
        if (ignoreInactiveItemDelay && !element.CheckIfActiveItems()) continue;
        start += element.delayTime;
        // The items are captured by value because the element lists can change before a delayed
        // turn comes.
        const auto play = [items = element.items, show] {
            UITween::ToggleToState(items, show, true, false);
        };
        if (start > 0) {
            tween::DelayedCall(this, start, play).Unscaled(ignoreTimeScale);
        } else {
            play();
        }
        start += std::max(interval, 0.0f);
    }
    return start;
}

}  // namespace kerbside::Zolvi::Widget
