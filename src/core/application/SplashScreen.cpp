/*
 * Runs the start-up sequence: OnStart readies the services, starts the logos and schedules
 * Load_Scene, so that logos and loading run side by side. They meet in LoadScene, which holds the
 * next scene back until hasFinishLogo is set, by the end of the logos or by ChangeScene. The scene
 * is then let in directly or through the callbacks of the promotion list, and CheckShowAd asks for
 * an interstitial if its flag still stands. The stored first-start mark steers both the list and
 * the choice of scene.
 */
#include "core/application/SplashScreen.h"

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void SplashScreen::SplashImage::Describe(TypeInfo<SplashImage>& type) {
    type.Field("splashSprite", &SplashImage::splashSprite)
        .Field("initColor", &SplashImage::initColor)
        .Field("showColor", &SplashImage::showColor)
        .Field("hideColor", &SplashImage::hideColor)
        .Field("showDuration", &SplashImage::showDuration)
        .Field("keepDuration", &SplashImage::keepDuration)
        .Field("hideDuration", &SplashImage::hideDuration)
        .Field("useScale", &SplashImage::useScale);
}

void SplashScreen::Describe(TypeInfo<SplashScreen>& type) {
    type.Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
        .Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList)
        .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
        .Field("preloadScene", &SplashScreen::preloadScene)
        .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
        .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
        .Field("splashImage", &SplashScreen::splashImage)
        .Field("splashAnims", &SplashScreen::splashAnims)
        .Property("hasStartUpBefore", &SplashScreen::hasStartUpBefore)
        .Method("ChangeScene", &SplashScreen::ChangeScene)
        .Method("Load_Scene", &SplashScreen::Load_Scene)
        .Method("SetHasStartUpBefore", &SplashScreen::SetHasStartUpBefore)
        .Method("CheckShowAd", &SplashScreen::CheckShowAd);
}

void SplashScreen::OnStart() {
    PromotMoreGamesList::Instance()->InitWithCheckTimeout();
    // Must be read before LoadScene stores the mark; on a first start it is still unset, which
    // turns the promotion list off.
    if (!hasStartUpBefore()) showPromotMoreGameList = false;
    SDKManager::Instance();
    TimeManager::SetScale(1);
    ShowLogo([this] { hasFinishLogo = true; });
    // With no logo or one, loading begins after 1 second; with two or more, after 0.1.
    CallAfter("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

bool SplashScreen::hasStartUpBefore() const {
    return Preferences::GetInt(prefsKey_hasStartUpBefore) == 1;
}

void SplashScreen::SetHasStartUpBefore(bool value) {
    Preferences::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0);
}

Ref<SceneObject> SplashScreen::CopyObj(Ref<SceneObject> object, Ref<Transform> parent) {
    const Ref<SceneObject> copy = Instantiate(object, {parent});
    copy->SetActive(true);
    return copy;
}

// The colour changes of all logos form one sequence, and the growth runs in a second one beside
// it. Two logos with default times take 0.5 + 0.5 + 0.5 seconds and then 0.5 + 0.5, as the last is
// not hidden, so callBack runs after 2.5 seconds.
void SplashScreen::ShowLogo(std::function<void()> callBack) {
    hasFinishLogo = false;
    const Tween colours = tween::Sequence().OnComplete(this, std::move(callBack));
    const Tween scales = tween::Sequence();
    for (const SplashImage& logo : splashAnims) {
        const auto copy = CopyObj(splashImage->GetObject(), splashImage->GetTransform().Parent());
        const Ref<Image> image = copy->GetComponent<Image>();
        image->sprite = logo.splashSprite;
        image->colour = logo.initColor;

        colours.Append(tween::Tint(image, logo.showColor, logo.showDuration))
            .AppendInterval(logo.keepDuration);
        // The address test recognises the last element, which works only because the loop variable
        // is a reference.
        if (logo.hideDuration > 0 && &logo != &splashAnims.back()) {
            colours.Append(tween::Tint(image, logo.hideColor, logo.hideDuration));
        }
        if (logo.useScale) {
            Transform& transform = copy->GetTransform();
            scales.Append(tween::Scale(transform, transform.LocalScale() * 1.1f,
                                       logo.showDuration + logo.keepDuration + logo.hideDuration));
        }
    }
}

Task SplashScreen::LoadScene() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty()) co_await Preload();

    async = Scenes::LoadAsync(ChooseNextScene());
    // Without this the scene could take over as soon as it was loaded and cut the logos short.
    async->AllowActivation(false);
    // Stored only after ChooseNextScene has run, which would otherwise take a first start for a
    // later one.
    SetHasStartUpBefore(true);
    while (async->Progress() < SceneLoad::heldProgress || !hasFinishLogo) co_await EndOfFrame();

    if (showPromotMoreGameList) {
        PromotMoreGamesList::Instance()->ShowAndCheckAfterTimeout(
            Guarded([this] {
                async->AllowActivation(true);
                AnalyticsEvent::LogEventCount(menuAnalyticsName + " house-ad page popup times {0}");
            }),
            Guarded([this] { CheckShowAd(true); }));
    } else {
        async->AllowActivation(true);
        co_await EndOfFrame();
        CheckShowAd(false);
    }
}

Task SplashScreen::Preload() {
    // Progress is checked once a second, and 0.8 is enough to go on to the extra delay.
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(preloadScene, Scenes::Mode::Additive);
    while (load->Progress() < 0.8f) co_await Seconds(1);
    co_await Seconds(additionPreloadSceneDelay);
}

std::string SplashScreen::ChooseNextScene() {
    if (firstStartUpScene.empty() || hasStartUpBefore()) return Scenes::NameAt(1);
    // Going straight to the first-start scene cancels the advertisement: the exchange clears the
    // flag and returns its old value, so the message is logged only if one had been due.
    if (std::exchange(showSplashLoadingAd, false)) {
        Log::Info("diable showSplashLoadingAd while directly enter {}", firstStartUpScene);
    }
    return firstStartUpScene;
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    // There is no load yet if this is called before LoadScene has begun one. The promotion list's
    // second callback relies on this line to let the scene in.
    if (async) async->AllowActivation(true);
    if (showSplashLoadingAd) {
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName,
                                                        true);
    }
}

}  // namespace kerbside
