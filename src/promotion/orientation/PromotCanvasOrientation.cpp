/*
 * Keeps a canvas's design size in the same shape as the screen and can impose a rotation policy on
 * the device while the component is enabled. OnFrame compares the two shapes once the delay has
 * run out, and a mismatch starts ChangeCanvas, which swaps the design size and raises the change
 * event. inChangeCanvasOrientation holds back further checks until that task is done. Shapes are
 * compared in folded form, as Portrait or LandscapeLeft.
 */
#include "promotion/orientation/PromotCanvasOrientation.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "promotion/PromotDebug.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {
namespace {

using Self = PromotCanvasOrientation;
using enum ScreenOrientation;

constexpr auto Fold = ScreenOrientationConfig::ClampScreenOrientationType;

/// Where to turn a screen that stands in a way that the policy forbids.
ScreenOrientation WayOut(const ScreenOrientationConfig& config) {
    // The present shape is the forbidden one, so the answer is always of the other shape. A
    // landscape screen goes to PortraitUpsideDown if the policy allows that and the device is held
    // that way, and otherwise to Portrait.
    const ScreenOrientation held = Self::deviceOrientation();
    if (Self::screenOrientation() == LandscapeLeft)
        return config.autorotateToPortraitUpsideDown && held == PortraitUpsideDown ? held
                                                                                   : Portrait;
    return config.autorotateToLandscapeRight && held == LandscapeRight ? held : LandscapeLeft;
}

}  // namespace

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("portraitStateItems", &Self::portraitStateItems)
        .Field("landscapeStateItems", &Self::landscapeStateItems)
        .Field("canvasOrientationChangeEvent", &Self::canvasOrientationChangeEvent)
        .Field("detectCanvasOrientation", &Self::detectCanvasOrientation)
        .Field("detectCanvasOrientationDelay", &Self::detectCanvasOrientationDelay)
        .Field("setDeviceOrientation", &Self::setDeviceOrientation)
        .Field("targetScreenOrientation", &Self::targetScreenOrientation)
        .Field("oldScreenOrientation", &Self::oldScreenOrientation)
        .Field("showDebugLog", &Self::showDebugLog)
        .Method("CheckCanvasOrientation", &Self::CheckCanvasOrientation)
        .Method("SetCanvasToOrientation", &Self::SetCanvasToOrientation)
        .Method("ChangeDeviceToTargetScreenOrientation",
                &Self::ChangeDeviceToTargetScreenOrientation)
        .Method("ChangeDeviceBackToScreenOrientation", &Self::ChangeDeviceBackToScreenOrientation);
}

// Whatever does not fold to LandscapeLeft counts as Portrait, so callers have two values to deal
// with.
ScreenOrientation Self::screenOrientation() {
    return Fold(ScreenRotation::OfScreen()) == LandscapeLeft ? LandscapeLeft : Portrait;
}

// The device's own reading is used only for the two reversed positions; for anything else the
// screen's orientation is returned.
ScreenOrientation Self::deviceOrientation() {
    const ScreenOrientation held = ScreenRotation::OfDevice();
    return held == LandscapeRight || held == PortraitUpsideDown ? held : ScreenRotation::OfScreen();
}

ScreenOrientation Self::canvasOrientation() {
    if (!rootCanvasScaler()) return screenOrientation();
    const Vec2 design = rootCanvasScaler()->referenceResolution;
    // 1080 x 1920 gives Portrait; a square design counts as LandscapeLeft.
    return design.x < design.y ? Portrait : LandscapeLeft;
}

Ref<CanvasScaler> Self::rootCanvasScaler() {
    // The result is kept once found; as long as there is none, each call searches again.
    if (!_rootCanvasScaler) _rootCanvasScaler = GetComponentInParents<CanvasScaler>();
    return _rootCanvasScaler;
}

void Self::OnEnable() {
    CheckCanvasOrientation();
    // If this flag were left set, OnFrame would neither check the canvas nor update the state
    // items.
    inChangeCanvasOrientation = false;
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    PromotDebug::Log(" detect : {}, delay : {}", ToText(detectCanvasOrientation),
                     detectCanvasOrientationDelay);
    ChangeDeviceToTargetScreenOrientation();
}

void Self::OnFrame() {
    // With a delay of 1 and frames of 0.5, the count goes 1, 0.5, 0; the third frame makes the
    // first check and takes it to -0.5. There it stays, and the check runs in each later frame
    // that is not inside a change.
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        PromotDebug::Log("{}, {}", Orientations(screenOrientation()), Progress());
    }
    if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= Time::UnscaledDelta();
    // During a change ChangeCanvas has already set the items for its target.
    if (!inChangeCanvasOrientation) ShowStateItems(canvasOrientation());
}

void Self::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    if (screenOrientation() != canvasOrientation()) {
        SetCanvasToOrientation(screenOrientation());
    } else if (showDebugLog) {
        PromotDebug::Log("CheckCanvasOrientation{}, {}, Time: {:.2f} ",
                         Orientations(screenOrientation()), Progress(), Time::Real());
    }
}

void Self::SetCanvasToOrientation(ScreenOrientation target) {
    PromotDebug::Log("{}", Orientations(target));
    // ChangeCanvas uses the scaler without testing it, so the test belongs here. Folding turns
    // LandscapeRight into LandscapeLeft, the form that canvasOrientation() returns.
    if (rootCanvasScaler()) StartTask(ChangeCanvas(Fold(target)));
}

Task Self::ChangeCanvas(ScreenOrientation target) {
    inChangeCanvasOrientation = true;
    // This reference is used only before the first co_await, so it does not have to stay valid
    // across frames.
    Vec2& design = rootCanvasScaler()->referenceResolution;
    // Going to LandscapeLeft turns 1080 x 1920 into 1920 x 1080. The comparison keeps a second
    // call for the same target from swapping it back, and a target that is neither shape leaves
    // the size alone.
    if ((target == Portrait || target == LandscapeLeft) && target != canvasOrientation())
        std::swap(design.x, design.y);
    ShowStateItems(target);

    co_await EndOfFrame();
    canvasOrientationChangeEvent.Raise();
    // The flag stays set for one more frame after the event, so OnFrame starts no new check while
    // listeners are still adjusting.
    co_await EndOfFrame();
    inChangeCanvasOrientation = false;
    PromotDebug::Log(" End SetCanvasOrientation : {}", EnumName(target));
}

// An orientation that is neither of the two shapes switches both sets off.
void Self::ShowStateItems(ScreenOrientation orientation) {
    PromotDetailFillItem::SetActive(portraitStateItems, orientation == Portrait);
    PromotDetailFillItem::SetActive(landscapeStateItems, orientation == LandscapeLeft);
}

void Self::ChangeDevice(const ScreenOrientationConfig& config) {
    // Unknown means that the device is to be left as it is.
    if (!setDeviceOrientation || !rootCanvasScaler() || config.orientation == Unknown) return;
    PromotDebug::Log("{}", config.ToString());
    // Shapes are compared, so a landscape screen is not asked to turn for LandscapeRight.
    // AutoRotation matches neither shape and is therefore always requested.
    if (Fold(config.orientation) != screenOrientation())
        ScreenRotation::Request(config.orientation);
    ScreenRotation::Permit({.portrait = config.autorotateToPortrait,
                            .portraitUpsideDown = config.autorotateToPortraitUpsideDown,
                            .landscapeLeft = config.autorotateToLandscapeLeft,
                            .landscapeRight = config.autorotateToLandscapeRight});
    // If only portrait is permitted and the screen is landscape, WayOut gives Portrait, and the
    // second request then hands turning back to the device.
    if (config.orientation == AutoRotation && !config.IsAvailableOrientation(screenOrientation())) {
        // A device turns by itself only when it is moved, so it is first turned by force.
        ScreenRotation::Request(WayOut(config));
        ScreenRotation::Request(AutoRotation);
    }
}

std::string Self::Orientations(ScreenOrientation target) {
    return fmt::format(" target : {}, Canvas : {}, Device : {}", EnumName(target),
                       rootCanvasScaler() ? EnumName(canvasOrientation()) : " null Canvas",
                       EnumName(deviceOrientation()));
}

std::string Self::Progress() const {
    return fmt::format("Delay Left{}, inchangeing {}", detectCanvasOrientationLeft,
                       ToText(inChangeCanvasOrientation));
}

}  // namespace kerbside
