/*
 * Shows and hides a panel object by tween, or jumps it straight to a pose, and switches an
 * optional root object on or off to match. The tween type picks a track that ties a getter and a
 * setter to three stored values, one per pose. A played show or hide ends in TweenOver, which runs
 * the one-time callback, raises the end event, settles the root and goes on to the next tween. The
 * jumps bypass TweenOver and settle the root themselves, after setting the shown or hidden mark
 * that decides it.
 */
#include "ui/panels/UITween.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/tweens/TweenTrack.h"

namespace kerbside::Zolvi::Widget {

void UITween::Describe(TypeInfo<UITween>& type) {
    // Overload<>() picks the member without arguments where a static overload that takes a list
    // shares its name.
    type.Base<ShowHideTween>()
        .Field("tweenType", &UITween::tweenType)
        .Field("isHideFromTarget", &UITween::isHideFromTarget)
        .Field("startAlpha", &UITween::startAlpha)
        .Field("showTargetAlpha", &UITween::showTargetAlpha)
        .Field("hideAlpha", &UITween::hideAlpha)
        .Field("startFillAmont", &UITween::startFillAmont)
        .Field("showTargetFillAmont", &UITween::showTargetFillAmont)
        .Field("hideFillAmont", &UITween::hideFillAmont)
        .Field("colorGradient", &UITween::colorGradient)
        .Field("showStartColorGradient", &UITween::showStartColorGradient)
        .Field("showTargetColorGradient", &UITween::showTargetColorGradient)
        .Field("hideColorGradient", &UITween::hideColorGradient)
        .Field("rootTarget", &UITween::rootTarget)
        .Field("showActive", &UITween::showActive)
        .Field("hideActive", &UITween::hideActive)
        .Field("TweenStartEvent", &UITween::TweenStartEvent)
        .Field("TweenOverEvent", &UITween::TweenOverEvent)
        .Property("AlphaValue", &UITween::AlphaValue)
        .Property("FillAmountValue", &UITween::FillAmountValue)
        .Property("GradientValue", &UITween::GradientValue)
        .Method("SetUIShowByName", &UITween::SetUIShowByName)
        .Method("SetUITargetByName", &UITween::SetUITargetByName)
        .Method("SetUIHideByName", &UITween::SetUIHideByName)
        .Method("UpdateShowStartValue", Overload<>(&UITween::UpdateShowStartValue))
        .Method("UpdateTargetValue", Overload<>(&UITween::UpdateTargetValue))
        .Method("UpdateHideValue", Overload<>(&UITween::UpdateHideValue))
        .Method("UpdateCurrentGradientColorValue",
                Overload<>(&UITween::UpdateCurrentGradientColorValue))
        .Method("CheckAndAddCanvasGroup", &UITween::CheckAndAddCanvasGroup)
        .Method("SetAlphaValue", &UITween::SetAlphaValue)
        .Method("SetFillAmountValue", &UITween::SetFillAmountValue)
        .Method("SetGradientValue", &UITween::SetGradientValue);
}

void UITween::OnCreate() {
    ShowHideTween::OnCreate();
    ApplyRootActivation();
}

void UITween::Show() {
    // Marked first, because waking the root may create this component, which then applies the
    // state.
    MarkShown(true);
    if (rootTarget) rootTarget->SetActive(true);
    // The handle is kept so that Cancel can stop whichever show or hide began last.
    waitForDestroyTweener = PlayShow();
    tween::DelayedCall(this, showDelayTime, [this] { TweenStartEvent.Raise(); });
}

void UITween::Hide() {
    if (rootTarget) rootTarget->SetActive(true);
    waitForDestroyTweener = PlayHide(isHideFromTarget);
}

// The show start is the pose before a show, so the tween is marked hidden: the root follows
// hideActive, and a later ShowTween does not pass it over as shown already. Listeners run before
// the jump and still find the old pose.
void UITween::SetShow() {
    MarkShown(false);
    TweenStartEvent.Raise();
    JumpTo(TweenPose::ShowStart);
    ApplyRootActivation();
}

// Raises neither event, unlike the other two jumps.
void UITween::SetTarget() {
    MarkShown(true);
    JumpTo(TweenPose::ShowTarget);
    ApplyRootActivation();
}

// OverCallBack is not run here, so a caller that relies on it has to act for itself after a jump.
void UITween::SetHide() {
    MarkShown(false);
    TweenOverEvent.Raise();
    JumpTo(TweenPose::Hidden);
    ApplyRootActivation();
}

// Does none of what TweenOver does at a regular end: no callback, no end event, and the root stays
// as it is. That is why isTweening has to be cleared here.
void UITween::Cancel() {
    waitForDestroyTweener.Kill();
    OverCallBack = nullptr;
    isTweening = false;
}

void UITween::TweenOver() {
    // Emptied before the call, so the callback runs once and can set another for the next show or
    // hide without losing it. isTweening is still true while the callback and the event's
    // listeners run.
    if (const auto action = std::exchange(OverCallBack, nullptr)) action();
    TweenOverEvent.Raise();
    isTweening = false;
    ApplyRootActivation();
    PlayNextTween();
}

// Goes by the marks, not by the pose. With neither mark set, the root is left alone.
void UITween::ApplyRootActivation() {
    if (rootTarget && isShow) rootTarget->SetActive(showActive);
    if (rootTarget && isHide) rootTarget->SetActive(hideActive);
}

// Every tween found under the name plays, even one that is in the wanted state already.
void UITween::PlayName(const std::string& name, bool show) {
    ToggleToState(name, show, true, false);
}

// The three values are listed as show start, show target, hidden, and swapping two would swap
// their poses. They are pointers into this object, so a track must not outlive it.
TweenTrack UITween::Track() {
    switch (tweenType) {
        case UITweenType::uiPosition: return PositionTrack();
        case UITweenType::uiScale: return ScaleTrack();
        case UITweenType::uiRotate: return RotationTrack();
        case UITweenType::uiRectTransfrom: return SizeTrack();
        case UITweenType::uiColor: return ColourTrack();
        case UITweenType::CanvasGroupAlpha:
            return MakeTrack(GetCanvasGroup(), this, &UITween::AlphaValue, &UITween::SetAlphaValue,
                             {&startAlpha, &showTargetAlpha, &hideAlpha});
        case UITweenType::FillAmount:
            return MakeTrack(GetUIImage(), this, &UITween::FillAmountValue,
                             &UITween::SetFillAmountValue,
                             {&startFillAmont, &showTargetFillAmont, &hideFillAmont});
        case UITweenType::uiColorGradient:
            return MakeTrack(
                this, this, &UITween::GradientValue, &UITween::SetGradientValue,
                {&showStartColorGradient, &showTargetColorGradient, &hideColorGradient});
    }
    // Reached only by a value outside the enumeration. Record checks the owner before it uses a
    // track.
    return {};
}

void UITween::UpdateShowStartValue() {
    Record(TweenPose::ShowStart);
}

void UITween::UpdateTargetValue() {
    Record(TweenPose::ShowTarget);
}

void UITween::UpdateHideValue() {
    Record(TweenPose::Hidden);
}

// A missing canvas group is added first, as AlphaValue would otherwise read 0. For the type
// FillAmount and an image filled to 0.4, recording the hidden pose puts 0.4 into hideFillAmont.
void UITween::Record(TweenPose pose) {
    if (tweenType == UITweenType::CanvasGroupAlpha) CheckAndAddCanvasGroup();
    if (const TweenTrack track = Track(); track.owner) track.record(pose);
}

float UITween::AlphaValue() const {
    // GetCanvasGroup fills the cached member, which is why the member can be used right after the
    // check.
    return GetCanvasGroup() ? canvasGroup->alpha : 0;
}

void UITween::SetAlphaValue(float alpha) {
    if (GetCanvasGroup()) canvasGroup->alpha = alpha;
}

float UITween::FillAmountValue() const {
    return GetUIImage() ? _uiImage->fillAmount : 0;
}

void UITween::SetFillAmountValue(float amount) {
    if (GetUIImage()) _uiImage->fillAmount = amount;
}

void UITween::SetGradientValue(float position) {
    // Keeping the position lets UpdateCurrentGradientColorValue apply an edited gradient at the
    // same place.
    currentGradient = position;
    UpdateCurrentGradientColorValue();
}

void UITween::UpdateCurrentGradientColorValue() {
    SetColorValue(colorGradient.Evaluate(currentGradient));
}

void UITween::CheckAndAddCanvasGroup() {
    if (!GetCanvasGroup()) canvasGroup = AddComponent<CanvasGroup>();
}

// Cached on first use, hence the mutable field. While there is no Image each call searches again,
// so one added later is found.
Ref<Image> UITween::GetUIImage() const {
    if (!_uiImage) _uiImage = GetComponent<Image>();
    return _uiImage;
}

Ref<CanvasGroup> UITween::GetCanvasGroup() const {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    return canvasGroup;
}

void UITween::CopySettings(UITween& target, const UITween& source) {
    // Assigns the TweenSettings part alone, so the cached components and the handle of the running
    // tween stay the target's own.
    static_cast<TweenSettings&>(target) = source;
    target.tweenType = source.tweenType;
    target.startAlpha = source.startAlpha;
    target.showTargetAlpha = source.showTargetAlpha;
    target.hideAlpha = source.hideAlpha;
    target.showActive = source.showActive;
    target.hideActive = source.hideActive;
    target.OverCallBack = source.OverCallBack;
    target.TweenStartEvent = source.TweenStartEvent;
    target.TweenOverEvent = source.TweenOverEvent;
    // A source A rooted at its own object gives a target B rooted at B. Copied as it is, the
    // reference would make B switch A on and off. Any other root is shared by both.
    const bool ownRoot = source.rootTarget == &source.GetObject();
    target.rootTarget = ownRoot ? Ref<SceneObject>(target.GetObject()) : source.rootTarget;
}

}  // namespace kerbside::Zolvi::Widget
