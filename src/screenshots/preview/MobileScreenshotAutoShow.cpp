/*
 * Runs a preview from the arrival of a picture to the reset for the next one. ShowWithCheck loads
 * the picture and opens the panel; a button or, with autoHide, the countdown in RunAutoHide then
 * starts the save or the hide animation. Both end in EndAnimation, which counts a kept picture,
 * closes through Hide(true) and restores the pose and colour that OnStart recorded. Tweens and
 * timers use unscaled time, because OnFrame holds the game's time scale at 0 while setTimeScale is
 * on.
 */
#include "screenshots/preview/MobileScreenshotAutoShow.h"

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "screenshots/capture/MobileScreenshotManager.h"
#include "screenshots/gallery/MobileScreenshotElement.h"
#include "screenshots/preview/MobileScreenshotBrowerButton.h"

namespace kerbside {
namespace {

constexpr float longestFadeStep = 0.02f;  ///< Seconds.
constexpr float restBeforeFlight = 0.2f;  ///< Seconds.
constexpr float smallestScale = 0.01f;
constexpr float flightShrinkage = 0.125f;

// Relative, so that rolls run one after another add up instead of each turning to a fixed angle.
Tween Roll(Ref<Transform> target, float degrees, float seconds) {
    return tween::LocalAngles(target, {0, 0, degrees}, seconds).Relative().Unscaled();
}

}  // namespace

void MobileScreenshotAutoShow::Describe(TypeInfo<MobileScreenshotAutoShow>& type) {
    using Self = MobileScreenshotAutoShow;
    type.Field("enableAutoShow", &Self::enableAutoShow)
        .Field("setTimeScale", &Self::setTimeScale)
        .Field("autoHide", &Self::autoHide)
        .Field("autoHideShowDuration", &Self::autoHideShowDuration)
        .Field("hideTweenDuration", &Self::hideTweenDuration)
        .Field("delayShow", &Self::delayShow)
        .Field("showElement", &Self::showElement)
        .Field("canvasGroup", &Self::canvasGroup)
        .Field("bgMask", &Self::bgMask)
        .Field("buttons", &Self::buttons)
        .Field("animationRoot", &Self::animationRoot)
        .Field("animationHidePosition", &Self::animationHidePosition)
        .Field("animationSaveInitPosition", &Self::animationSaveInitPosition)
        .Field("browerButton", &Self::browerButton)
        .Field("animationSavePosition", &Self::animationSavePosition)
        .Field("maxAnimationLocalScale", &Self::maxAnimationLocalScale)
        .Field("saveAnimationDurationVector", &Self::saveAnimationDurationVector)
        .Field("saveAnimationRotationValueVector", &Self::saveAnimationRotationValueVector)
        .Field("saveMoveTweenType", &Self::saveMoveTweenType)
        .Method("Reset", &Self::Reset)
        .Method("Hide", &Self::Hide)
        .Method("SaveCurrentScreenshot", &Self::SaveCurrentScreenshot)
        .Method("DiscardCurrentScreenshot", &Self::DiscardCurrentScreenshot)
        .Method("BeginSaveAnimation", &Self::BeginSaveAnimation)
        .Method("BeginHideAnimation", &Self::BeginHideAnimation)
        .Method("HideBgAndButtons", &Self::HideBgAndButtons)
        .Method("EndAnimation", &Self::EndAnimation);
}

void MobileScreenshotAutoShow::OnStart() {
    // Must come before the position is recorded, so that EndAnimation also returns the frame to
    // the origin.
    if (autoHide) animationRoot->SetLocalPosition({});
    initLocalPosition = animationRoot->LocalPosition();
    initLocalScale = animationRoot->LocalScale();
    initBgMaskColor = bgMask->colour;
}

void MobileScreenshotAutoShow::OnFrame() {
    if (setTimeScale) TimeManager::SetScale(0);
    if (autoHide) RunAutoHide();
}

// Three phases, told apart by intervalLeft and alpha: wait, fade, close. Hide(false) is called
// once, in the frame where the wait runs out; from the next frame on, the fade branch is taken.
void MobileScreenshotAutoShow::RunAutoHide() {
    if (intervalLeft > 0) {
        intervalLeft -= Time::UnscaledDelta();
        if (intervalLeft <= 0) Hide(false);
    } else if (canvasGroup->alpha > 0) {
        canvasGroup->alpha -= std::min(Time::UnscaledDelta(), longestFadeStep) / hideTweenDuration;
    } else {
        Hide(true);
    }
}

void MobileScreenshotAutoShow::Reset() {
    GetObject().SetName(GetType().name);
}

bool MobileScreenshotAutoShow::ShowWithCheck(const SharedScreenshot& data) {
    // Looked up before the checks, and again on each call while there is none, since the button
    // may start later than this panel.
    if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;

    if (delayShow > 0) {
        tween::DelayedCall(this, delayShow, [this] { GetObject().SetActive(true); });
    } else {
        GetObject().SetActive(true);
    }
    // The last closing left alpha at 0, so it has to be raised for each picture.
    canvasGroup->alpha = 1;
    showElement->Load(data);
    intervalLeft = autoHide ? 2 * autoHideShowDuration : autoHideShowDuration;
    // EndAnimation switches the buttons back on in either mode, so autoHide has to hide them each
    // time.
    if (autoHide) ShowButtons(false);
    return true;
}

void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (withoutTween) {
        canvasGroup->alpha = 0;
        GetObject().SetActive(false);
        // Only undone if it was done here; otherwise the time scale belongs to someone else.
        if (setTimeScale) TimeManager::SetScale(1);
        MobileScreenshotManager::Instance()->UnlockScreenshotProcess();
    } else if (autoHide) {
        BeginSaveAnimation();
    } else {
        intervalLeft = -1;
    }
}

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    if (!ScreenshotData::IsNullOrEmpty(showElement->data)) {
        const std::string& path = showElement->data->path;
        std::error_code error;
        // With an error code it does not throw, and a file that is already gone is no error. The
        // panel closes whether or not the deletion worked.
        std::filesystem::remove(path, error);
        if (error) Log::Error("The screenshot {} cannot be deleted: {}", path, error.message());
    }
    BeginHideAnimation(false);
}

void MobileScreenshotAutoShow::BeginSaveAnimation() {
    float scale = maxAnimationLocalScale;
    Vec3 target = animationSavePosition ? animationSavePosition->Position() : Vec3{};
    if (browerButton && browerButton->GetObject().IsActiveInHierarchy()) {
        const RectTransform& button = *browerButton->rootTransform;
        const float ratio = glm::length(button.Size()) / glm::length(animationRoot->Size());
        // Twice the ratio of the diagonals, within limits. A button of 60 x 80 and a frame of 1600
        // x 1200 give 100 / 2000 = 0.05, so the frame shrinks to 0.1, and in flight to 0.1 * 0.125
        // = 0.0125.
        scale = Clamp(2 * ratio, smallestScale, maxAnimationLocalScale);
        target = button.Position();
    }

    const Vec3 seconds = saveAnimationDurationVector;
    const Vec3 turns = saveAnimationRotationValueVector;
    tween::Scale(animationRoot, Vec3(scale), seconds.x).Unscaled();
    tween::Position(animationRoot, animationSaveInitPosition->Position(), seconds.x).Unscaled();
    Roll(animationRoot, turns.x, seconds.x);

    // Adds the shared start of the flight to each part. With the default durations the frame
    // shrinks until 0.4 s, rests until 0.6 s and lands at 1.35 s.
    const auto inFlight = [&](const Tween& part, float delay = 0) {
        return part.Delay(seconds.x + restBeforeFlight + delay).Eased(saveMoveTweenType).Unscaled();
    };
    inFlight(tween::Position(animationRoot, target, seconds.z));
    inFlight(tween::Scale(animationRoot, Vec3(scale * flightShrinkage), seconds.z));
    inFlight(Roll(animationRoot, turns.y, seconds.y));
    // The late turn follows the early one and fills the rest of the flight: by default 0.25 s,
    // then 0.75 - 0.25 = 0.5 s. The whole duration must therefore not be shorter than the first
    // turn's. This part ends last, so it carries the completion.
    inFlight(Roll(animationRoot, turns.z, seconds.z - seconds.y), seconds.y)
        .OnComplete(this, [this] { EndAnimation(true); });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    tween::Position(animationRoot, animationHidePosition->Position(), autoHideShowDuration / 2)
        .Unscaled()
        .OnComplete(this, [this, saveFlag] { EndAnimation(saveFlag); });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::HideBgAndButtons() {
    // By default 0.5 s, which is over before the slide (1 s) or the flight (1.35 s) ends. The
    // buttons go at once, so that no second choice can be made during the animation.
    tween::Fade(bgMask, 0, autoHideShowDuration / 4).Unscaled();
    ShowButtons(false);
}

void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    Log::Info("EndShowAnimation");
    if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
    Hide(true);

    // The flight's parts end together, but rounding may leave one of them a frame to go.
    tween::KillByTarget(animationRoot);
    // A fade still running would dim the colour restored below.
    tween::KillByTarget(bgMask);
    ShowButtons(true);
    bgMask->colour = initBgMaskColor;
    animationRoot->SetLocalPosition(initLocalPosition);
    animationRoot->SetLocalScale(initLocalScale);
    // The rolls are relative, so without this the next picture would start out tilted.
    animationRoot->SetLocalAngles({});
}

void MobileScreenshotAutoShow::ShowButtons(bool shown) {
    for (const Ref<SceneObject>& button : buttons) {
        if (button) button->SetActive(shown);
    }
}

}  // namespace kerbside
