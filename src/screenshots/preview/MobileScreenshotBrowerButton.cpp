/*
 * Keeps the badge's count in Preferences, in a value shared by all buttons, and on screen. Changes
 * go through the static FreshElementCount, which writes the first two and then has the button that
 * started last redraw itself. This works without any button, so a screenshot can be counted in a
 * scene that has none; OnStart picks up the stored count later.
 */
#include "screenshots/preview/MobileScreenshotBrowerButton.h"

#include <limits>

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screenshots/capture/MobileScreenshotManager.h"

namespace kerbside {
namespace {

// Counts already stored on devices are found by this key, so renaming it would lose them.
constexpr std::string_view countKey = "MobileScreenshotBrowerButton_ElementCount";

}  // namespace

void MobileScreenshotBrowerButton::Describe(TypeInfo<MobileScreenshotBrowerButton>& type) {
    using Self = MobileScreenshotBrowerButton;
    type.Field("dotFlag", &Self::dotFlag)
        .Field("targetElementCountText", &Self::targetElementCountText)
        .Field("rootTransform", &Self::rootTransform)
        .Method("Reset", &Self::Reset)
        .Method("FreshElementCount", Overload<int>(&Self::FreshElementCount))
        .Method("AddElementCount", &Self::AddElementCount)
        .Method("ClearElementCount", &Self::ClearElementCount)
        .Method("ShowScreenshotBrowser", &Self::ShowScreenshotBrowser)
        .Method("ShowScreenshotBrowserWithIndex", &Self::ShowScreenshotBrowserWithIndex);
}

void MobileScreenshotBrowerButton::OnStart() {
    _instance = this;
    // A transform set by hand is kept.
    if (!rootTransform) Reset();
    GetComponent<Button>()->onClick.Listen(this, [this] { ShowScreenshotBrowser(); });
    *elementCount = GetElementCount();
    // No tween, since the count is only being loaded and nothing new has arrived.
    FreshElementCount(true);
}

void MobileScreenshotBrowerButton::Reset() {
    rootTransform = RectOf(*this);
}

int MobileScreenshotBrowerButton::GetElementCount() {
    return std::max(Preferences::GetInt(countKey), 0);
}

void MobileScreenshotBrowerButton::SetElementCount(int count) {
    Preferences::SetInt(countKey, std::max(count, 0));
}

// The shared value must be set before the redraw, which reads it and not the stored one.
void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    *elementCount = std::max(count, 0);
    SetElementCount(count);
    if (_instance) _instance->FreshElementCount(false);
}

void MobileScreenshotBrowerButton::AddElementCount(int count) {
    // The stored count, since no button need have loaded it in this run.
    const int stored = GetElementCount();
    // Limits the addend, not the sum, which could overflow: with 5 left to the maximum, adding 8
    // adds 5. A negative result ends as 0.
    FreshElementCount(stored + std::min(count, std::numeric_limits<int>::max() - stored));
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
    if (targetElementCountText) targetElementCountText->text = ToText(*elementCount);
    if (!dotFlag) return;

    const Vec3 restingScale(*elementCount > 0 ? 1 : 0);
    // Stopped before the scale is read below. A dot caught halfway then differs from its resting
    // scale and grows on from there.
    tween::KillByTarget(dotFlag);
    if (withoutTween) {
        dotFlag->SetLocalScale(restingScale);
    } else if (*elementCount <= 0) {
        tween::Scale(dotFlag, restingScale, 0.2f).Unscaled();
    } else if (dotFlag->LocalScale() != restingScale) {
        tween::Scale(dotFlag, restingScale, 0.5f).Eased(Ease::OutBack).Unscaled();
    } else {
        // The dot is already out, so it only pulses: up to 1.2 and back to 1, 0.2 s each way.
        tween::Scale(dotFlag, Vec3(1.2f), 0.2f).Loops(2, LoopType::Yoyo).Unscaled();
    }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
    MobileScreenshotManager::Instance()->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    // The list is newest first, so 3 counted screenshots are at 0 to 2 and index 3 is the first
    // one before them.
    MobileScreenshotManager::Instance()->Show(*elementCount);
}

}  // namespace kerbside
