/*
 * Runs the shared course of a show or hide for whichever value the subclass returns from Track. A
 * request sets the flags, schedules the message, places the object in its first pose unless the
 * move is relative, and starts the tween. When the tween completes, the subclass's TweenOver runs,
 * and PlayNextTween can then start the tweens of a following name. The flags isShow and isHide
 * hold the last request, while isTweening covers the time from Animate to completion or a jump.
 */
#include "ui/tweens/ShowHideTween.h"

#include "engine/scene/TypeInfo.h"
#include "ui/tweens/TweenTrack.h"

namespace kerbside {

void ShowHideTween::Describe(TypeInfo<ShowHideTween>& type) {
    using Self = ShowHideTween;
    // The getters of the present values are not registered, only their setters. isTweening goes in
    // as a property, and OnCreate clears it.
    type.Field("tweenName", &Self::tweenName)
        .Field("showTime", &Self::showTime)
        .Field("hideTime", &Self::hideTime)
        .Field("showDelayTime", &Self::showDelayTime)
        .Field("hideDelayTime", &Self::hideDelayTime)
        .Field("showEase", &Self::showEase)
        .Field("hideEase", &Self::hideEase)
        .Field("useShowAnmation", &Self::useShowAnmation)
        .Field("useHideAnmation", &Self::useHideAnmation)
        .Field("showAnimationCurve", &Self::showAnimationCurve)
        .Field("hideAnimationgCurve", &Self::hideAnimationgCurve)
        .Field("ignoreTimeScale", &Self::ignoreTimeScale)
        .Field("showLoopTime", &Self::showLoopTime)
        .Field("hideLoopTime", &Self::hideLoopTime)
        .Field("showLoopType", &Self::showLoopType)
        .Field("hideLoopType", &Self::hideLoopType)
        .Field("autoPlay", &Self::autoPlay)
        .Field("autoPlayThisID", &Self::autoPlayThisID)
        .Field("isRelated", &Self::isRelated)
        .Field("isTransfromPosition", &Self::isTransfromPosition)
        .Field("isSprite", &Self::isSprite)
        .Field("useTweenOverCall", &Self::useTweenOverCall)
        .Field("ShowOverNextIDToPlayer", &Self::ShowOverNextIDToPlayer)
        .Field("HideOverNextIDToPlayer", &Self::HideOverNextIDToPlayer)
        .Field("ShowOverNextIDToPlayerDelay", &Self::ShowOverNextIDToPlayerDelay)
        .Field("HideOverNextIDToPlayerDelay", &Self::HideOverNextIDToPlayerDelay)
        .Field("showOverIsUseShow", &Self::showOverIsUseShow)
        .Field("HideOverIsUseShow", &Self::HideOverIsUseShow)
        .Field("showStartPosition", &Self::showStartPosition)
        .Field("showTargetPosition", &Self::showTargetPosition)
        .Field("hidePosition", &Self::hidePosition)
        .Field("showStartAngle", &Self::showStartAngle)
        .Field("showTargetAngle", &Self::showTargetAngle)
        .Field("hideAngle", &Self::hideAngle)
        .Field("showStartScale", &Self::showStartScale)
        .Field("showTargetScale", &Self::showTargetScale)
        .Field("hideScale", &Self::hideScale)
        .Field("showStartSize", &Self::showStartSize)
        .Field("showTargetSize", &Self::showTargetSize)
        .Field("hideSize", &Self::hideSize)
        .Field("showStartColor", &Self::showStartColor)
        .Field("showTargetColor", &Self::showTargetColor)
        .Field("hideColor", &Self::hideColor)
        .Field("isShow", &Self::isShow)
        .Field("isHide", &Self::isHide)
        .Property("isTweening", &Self::isTweening)
        .Method("Show", &Self::Show)
        .Method("Hide", &Self::Hide)
        .Method("SetShow", &Self::SetShow)
        .Method("SetTarget", &Self::SetTarget)
        .Method("SetHide", &Self::SetHide)
        .Method("ShowUIByName", &Self::ShowUIByName)
        .Method("HideUIByName", &Self::HideUIByName)
        .Method("ShowAllThisName", &Self::ShowAllThisName)
        .Method("HideAllThisName", &Self::HideAllThisName)
        .Method("SetPositionValue", &Self::SetPositionValue)
        .Method("SetRotationValue", &Self::SetRotationValue)
        .Method("SetScaleValue", &Self::SetScaleValue)
        .Method("SetUiRectSizeValue", &Self::SetUiRectSizeValue)
        .Method("SetColorValue", &Self::SetColorValue);
}

void ShowHideTween::OnStart() {
    if (autoPlay) Show();
    if (autoPlayThisID) ShowUIByName();
}

// Only this tween's own flag is tested. If it is shown already, no other tween of the name is
// played either; if not, all of them are, including those already shown.
void ShowHideTween::ShowAllThisName() {
    if (!isShow) ShowUIByName();
}

void ShowHideTween::HideAllThisName() {
    if (!isHide) HideUIByName();
}

// The flags and the message come before the owner check, so an object that lacks the value still
// counts as shown and still gets its message.
Tween ShowHideTween::PlayShow() {
    MarkShown(true);
    After(showDelayTime, [this] { SendMessage("QUNOUIShow"); });
    const TweenTrack track = Track();
    if (!track.owner) return {};

    // The start pose is applied at once, not after the delay, so the object waits there for
    // showDelayTime. A relative show skips this because its end value is an offset from the
    // present value.
    if (!isRelated) track.apply(TweenPose::ShowStart);
    const Tween show = Animate(track, TweenPose::ShowTarget, showTime)
                           .Delay(showDelayTime)
                           .Loops(showLoopTime, showLoopType);
    return useShowAnmation ? show.Eased(showAnimationCurve) : show.Eased(showEase);
}

// With fromTarget false, the hide sets off from the present value instead of first jumping to the
// show target. A relative hide never jumps.
Tween ShowHideTween::PlayHide(bool fromTarget) {
    MarkShown(false);
    After(hideDelayTime, [this] { SendMessage("QUNOUIHide"); });
    const TweenTrack track = Track();
    if (!track.owner) return {};

    if (!isRelated && fromTarget) track.apply(TweenPose::ShowTarget);
    const Tween hide = Animate(track, TweenPose::Hidden, hideTime)
                           .Delay(hideDelayTime)
                           .Loops(hideLoopTime, hideLoopType);
    return useHideAnmation ? hide.Eased(hideAnimationgCurve) : hide.Eased(hideEase);
}

// The flag goes up before any delay has passed, so a tween that is still waiting counts as
// tweening. Passing this to OnComplete ties the tween to the component, which MakeTrack asks for
// because its functions hold a bare pointer to it. An endless tween never completes, so TweenOver
// does not run for it.
Tween ShowHideTween::Animate(const TweenTrack& track, TweenPose end, float seconds) {
    isTweening = true;
    return track.animate(end, seconds)
        .Unscaled(ignoreTimeScale)
        .Relative(isRelated)
        .OnComplete(this, [this] { TweenOver(); });
}

// The running tween is killed before the pose is applied, or its next step would overwrite the
// pose. The kill goes by the track's owner, which for scale and rotation is the same Transform.
// isTweening is cleared here because the jump does not go through TweenOver. Without an owner
// nothing changes, not even that flag.
void ShowHideTween::JumpTo(TweenPose pose) {
    const TweenTrack track = Track();
    if (!track.owner) return;
    tween::KillByTarget(track.owner);
    track.apply(pose);
    isTweening = false;
}

// Two flags allow a third state: both are false by default, before any request, and then
// ShowAllThisName and HideAllThisName both act.
void ShowHideTween::MarkShown(bool shown) {
    isShow = shown;
    isHide = !shown;
}

// The flags are read when the tween ends, so a hide requested during a show makes the name that
// follows a hide play. A delay of 0 calls the next tweens directly, inside the completion of this
// one.
void ShowHideTween::PlayNextTween() {
    if (!useTweenOverCall) return;
    const auto play = [this](float delay, void (ShowHideTween::*next)()) {
        if (delay == 0) {
            (this->*next)();
        } else {
            After(delay, [this, next] { (this->*next)(); });
        }
    };
    if (isShow && !ShowOverNextIDToPlayer.empty()) {
        play(ShowOverNextIDToPlayerDelay, &ShowHideTween::ShowOverPlayNextTween);
    }
    if (isHide && !HideOverNextIDToPlayer.empty()) {
        play(HideOverNextIDToPlayerDelay, &ShowHideTween::HideOverPlayNextTween);
    }
}

// Uses the same time scale setting as Animate, so that the message and the delayed tween start by
// the same clock.
void ShowHideTween::After(float seconds, std::function<void()> action) {
    tween::DelayedCall(this, seconds, std::move(action)).Unscaled(ignoreTimeScale);
}

}  // namespace kerbside
