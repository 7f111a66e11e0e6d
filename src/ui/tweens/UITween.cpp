/*
 * Plays, jumps and queries scene tweens by name or from a given list. The forms that take only a
 * name gather the UITween components and pass them to the list forms, which call the matching
 * member on each tween. Those members use the shared logic of ShowHideTween, with Track choosing
 * the value to move. A finished tween can come back through PlayName to the search by name, and so
 * start a chain.
 */
#include "ui/tweens/UITween.h"

#include "engine/scene/TypeInfo.h"
#include "ui/tweens/TweenTrack.h"

namespace kerbside {
namespace {

// Empty references in a list are skipped. The name must match exactly, and with ignoreName it is
// not looked at.
bool Matches(Ref<UITween> tween, const std::string& name, bool ignoreName) {
    return tween && (ignoreName || tween->tweenName == name);
}

void ForEachMatch(const std::string& name, const UITween::List& list, bool ignoreName,
                  void (UITween::*step)()) {
    for (const Ref<UITween>& tween : list) {
        if (Matches(tween, name, ignoreName)) ((*tween).*step)();
    }
}

}  // namespace

void UITween::Describe(TypeInfo<UITween>& type) {
    // Each of these names has two overloads, so a bare member address would be ambiguous. This
    // picks the one that takes only a name.
    const auto byName = Overload<const std::string&>;
    type.Base<ShowHideTween>()
        .Field("tweenType", &UITween::tweenType)
        .Method("ShowTween", byName(&UITween::ShowTween))
        .Method("HideTween", byName(&UITween::HideTween))
        .Method("SetTweenShow", byName(&UITween::SetTweenShow))
        .Method("SetTweenTarget", byName(&UITween::SetTweenTarget))
        .Method("SetTweenHide", byName(&UITween::SetTweenHide));
}

void UITween::ShowTween(const std::string& tweenId) {
    ShowTween(tweenId, FindComponents<UITween>(), false);
}

void UITween::HideTween(const std::string& tweenId) {
    HideTween(tweenId, FindComponents<UITween>(), false);
}

void UITween::SetTweenShow(const std::string& tweenId) {
    SetTweenShow(tweenId, FindComponents<UITween>(), false);
}

void UITween::SetTweenTarget(const std::string& tweenId) {
    SetTweenTarget(tweenId, FindComponents<UITween>(), false);
}

void UITween::SetTweenHide(const std::string& tweenId) {
    SetTweenHide(tweenId, FindComponents<UITween>(), false);
}

bool UITween::GetIsTweening(const std::string& tweenId) {
    return GetIsTweening(tweenId, FindComponents<UITween>(), false);
}

void UITween::ShowTween(const std::string& tweenId, const List& list, bool ignoreName) {
    ForEachMatch(tweenId, list, ignoreName, &UITween::Show);
}

void UITween::HideTween(const std::string& tweenId, const List& list, bool ignoreName) {
    ForEachMatch(tweenId, list, ignoreName, &UITween::Hide);
}

void UITween::SetTweenShow(const std::string& tweenId, const List& list, bool ignoreName) {
    ForEachMatch(tweenId, list, ignoreName, &UITween::SetShow);
}

void UITween::SetTweenTarget(const std::string& tweenId, const List& list, bool ignoreName) {
    ForEachMatch(tweenId, list, ignoreName, &UITween::SetTarget);
}

void UITween::SetTweenHide(const std::string& tweenId, const List& list, bool ignoreName) {
    ForEachMatch(tweenId, list, ignoreName, &UITween::SetHide);
}

// Stops at the first match that is tweening, and gives false when nothing matches. A tween still
// waiting out its delay counts.
bool UITween::GetIsTweening(const std::string& tweenId, const List& list, bool ignoreName) {
    return std::ranges::any_of(list, [&](Ref<UITween> tween) {
        return Matches(tween, tweenId, ignoreName) && tween->isTweening;
    });
}

void UITween::Show() {
    PlayShow();
}

void UITween::Hide() {
    PlayHide(true);
}

// As the flags stay, ShowAllThisName still does nothing after this jump if the last request was a
// show.
void UITween::SetShow() {
    JumpTo(TweenPose::ShowStart);
}

// The flags are set even when the object lacks the value, since JumpTo then returns early. Unlike
// Show, this sends no message and starts no following tween.
void UITween::SetTarget() {
    MarkShown(true);
    JumpTo(TweenPose::ShowTarget);
}

void UITween::SetHide() {
    MarkShown(false);
    JumpTo(TweenPose::Hidden);
}

// Built anew for each play or jump, so a changed tweenType counts from the next one. A new type
// needs its own case: without one it gets the empty track, and a show would only set the flags and
// send its message.
TweenTrack UITween::Track() {
    switch (tweenType) {
        case UITweenType::uiPosition: return PositionTrack();
        case UITweenType::uiScale: return ScaleTrack();
        case UITweenType::uiRotate: return RotationTrack();
        case UITweenType::uiRectTransfrom: return SizeTrack();
        case UITweenType::uiColor: return ColourTrack();
    }
    return {};
}

// The search covers this tween too if it bears the name, so a tween can follow itself.
void UITween::PlayName(const std::string& name, bool show) {
    if (show) {
        ShowTween(name);
    } else {
        HideTween(name);
    }
}

void UITween::TweenOver() {
    // Must come before PlayNextTween. With no delay, the next name may start this same tween
    // again, and clearing the flag afterwards would mark it as idle while it runs.
    isTweening = false;
    PlayNextTween();
}

void TweenSaver::Describe(TypeInfo<TweenSaver>& type) {
    type.Field("tween", &TweenSaver::tween);
}

}  // namespace kerbside
