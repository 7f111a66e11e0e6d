/*
 * Runs a window of tabs in which one tab's window stands in the centre and the others are parked
 * at the side. Start-up parks the others and opens the first tab without a slide; a click finds
 * its tab by button and slides to it. Both ways end in ChangeToTap, which updates currentTap, the
 * button looks and the running slides.
 */
#include "promotion/window/PromotMoregames.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/UiTweens.h"
#include "promotion/PromotDebug.h"
#include "promotion/window/PromotMoregameTapButton.h"

namespace kerbside {

void PromotMoregames::Describe(TypeInfo<PromotMoregames>& type) {
    using Self = PromotMoregames;
    type.Field("taps", &Self::taps)
        .Field("currentTap", &Self::currentTap)
        .Field("leftSideHideTransform", &Self::leftSideHideTransform)
        .Field("centerShowTransform", &Self::centerShowTransform)
        .Field("rightSideHideTransform", &Self::rightSideHideTransform)
        .Field("hideTweenType", &Self::hideTweenType)
        .Field("showTweenType", &Self::showTweenType)
        .Field("tweenDuration", &Self::tweenDuration)
        .Field("destroyToClose", &Self::destroyToClose)
        .Method("InitTapWindows", Overload<>(&Self::InitTapWindows))
        .Method("OnTapClick", &Self::OnTapClick)
        .Method("CaculateScrollContentSize", &Self::CaculateScrollContentSize)
        .Method("Close", &Self::Close);
}

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) return PromotDebug::LogError("Error Tap Window Count");
    InitTapWindows(currentTap.tapButton
                       ? PromotMoregamesTap::GetTapByButton(taps, currentTap.tapButton)
                       : &taps.front());
}

void PromotMoregames::InitTapWindows(const PromotMoregamesTap* initTap) {
    for (const PromotMoregamesTap& tap : taps) {
        // Compares addresses, so initTap has to point into taps and not at a copy.
        if (&tap != initTap) Park(tap);
    }
    ChangeToTap(initTap, true);
}

void PromotMoregames::OnTapClick(Ref<PromotMoregameTapButton> evt) {
    const PromotMoregamesTap* tap = PromotMoregamesTap::GetTapByButton(taps, evt);
    if (!tap) PromotDebug::LogError("Cann't Find Target TapWindow");
    ChangeToTap(tap, false);
}

void PromotMoregames::ChangeToTap(const PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap) return;
    // Comes before the equality check, so clicking the open tab still measures its content again.
    nextTap->CaculateScrollContentSize();
    // The old tab is kept as a copy, because its index, window and hide flag are needed after
    // currentTap has changed.
    const PromotMoregamesTap previous = std::exchange(currentTap, *nextTap);
    if (previous == currentTap) return;

    for (const PromotMoregamesTap& tap : taps) tap.SetButtonStateView(tap == currentTap);
    // Old slides are completed before the new window is activated and placed. A window reopened
    // while still on its way out could otherwise be moved or switched off by its old slide.
    for (const Tween& slide : std::exchange(inTweeningTweens, {})) slide.Complete();
    if (const Ref<RectTransform> window = currentTap.tapWindow) {
        window->SetAsLastSibling();
        window->GetObject().SetActive(true);
        // The final place when there is no tween; otherwise TweenTap moves the window to its
        // entrance below.
        window->SetAnchoredPosition(centerShowPosition());
    }
    if (withoutTween) return Park(previous);

    Vec2 exit = leftSideHidePosition();
    Vec2 entrance = rightSideHidePosition();
    // Going from index 0 to 2, the old window leaves to the left and the new one enters from the
    // right. From 2 to 0 the sides are swapped.
    if (currentTap.tapIndex < previous.tapIndex) std::swap(exit, entrance);
    TweenTap(previous, centerShowPosition(), exit, hideTweenType, previous.disactiveInHide);
    TweenTap(currentTap, entrance, centerShowPosition(), showTweenType, false);
}

// The left side serves for all parked windows, since TweenTap sets a window's starting place
// before it slides in.
void PromotMoregames::Park(const PromotMoregamesTap& tap) const {
    if (!tap.tapWindow) return;
    tap.tapWindow->SetAnchoredPosition(leftSideHidePosition());
    if (tap.disactiveInHide) tap.tapWindow->GetObject().SetActive(false);
}

void PromotMoregames::TweenTap(const PromotMoregamesTap& tap, Vec2 initValue, Vec2 endValue,
                               Ease tweenType, bool disactiveInComplete) {
    const Ref<RectTransform> window = tap.tapWindow;
    if (!window) return;
    window->SetAnchoredPosition(initValue);
    const Tween slide =
        tween::AnchoredPosition(window, endValue, tweenDuration).Eased(tweenType).Unscaled();
    // The window is captured by value, because the callback runs after this call has returned.
    if (disactiveInComplete)
        slide.OnComplete(window, [window] { window->GetObject().SetActive(false); });
    // Kept so that the next tab change can complete it early.
    inTweeningTweens.push_back(slide);
}

void PromotMoregames::CaculateScrollContentSize() {
    for (const PromotMoregamesTap& tap : taps) tap.CaculateScrollContentSize();
}

void PromotMoregames::Close() {
    // Deactivating leaves currentTap as it is, so the same tab is open when the window is
    // activated again.
    destroyToClose ? Destroy(GetObject()) : GetObject().SetActive(false);
}

// The markers are read at each use, so a marker that has moved counts from the next tab change.
Vec2 PromotMoregames::leftSideHidePosition() const {
    return leftSideHideTransform->AnchoredPosition();
}

Vec2 PromotMoregames::centerShowPosition() const {
    return centerShowTransform->AnchoredPosition();
}

Vec2 PromotMoregames::rightSideHidePosition() const {
    return rightSideHideTransform->AnchoredPosition();
}

}  // namespace kerbside
