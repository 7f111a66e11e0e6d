/*
 * Creates the service hub, keeps it alive across scenes and starts the services behind it.
 * Instance makes the hub on first use, but OnCreate is what claims the static reference, so hubs
 * placed in a scene and hubs made on demand follow the same path. The advertisement switches are
 * read from the preferences at creation and written back whenever they are changed. Helpers for
 * time and for refreshing components complete it.
 */
#include "services/hub/SDKManager.h"

#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "services/analytics/FirebaseSington.h"
#include "services/hub/AppVersionAction.h"
#include "services/hub/SDKComponent.h"
#include "services/links/AppInfos.h"
#include "services/links/PublisherInfos.h"
#include "services/mediation/IronSourceAdsManagers.h"

namespace kerbside {
namespace {

constexpr const char* ownName = "SDKManager";
constexpr const char* bannerKey = "IsBannerOpen";
constexpr const char* interstitialKey = "IsInterstitialOpen";

// Hands the value back so that the caller sets its field and the stored switch in one statement.
// The operation is the caller's own name, as in "SDKManager - OpenAdMobeBannerAllTheTime() Fired".
bool StoreSwitch(const char* key, bool open, std::string_view operation) {
    Preferences::SetInt(key, open);
    Log::Info("{} - {}() Fired", ownName, operation);
    return open;
}

}  // namespace

// ShowInterstitialAds has two overloads, so Overload picks the one that takes the kind alone.
void SDKManager::Describe(TypeInfo<SDKManager>& type) {
    type.Field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen)
        .Field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen)
        .Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
        .Field("publisherInfos", &SDKManager::publisherInfos)
        .Field("appInfos", &SDKManager::appInfos)
        .Method("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime)
        .Method("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime)
        .Method("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime)
        .Method("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime)
        .Method("FreashSDKComponents", &SDKManager::FreashSDKComponents)
        .Method("ShowInterstitialAds",
                Overload<InterstitialAdsType>(&SDKManager::ShowInterstitialAds))
        .Method("WatchRewardAd", &SDKManager::WatchRewardAd)
        .Method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete)
        .Method("HideBannerAd", &SDKManager::HideBannerAd)
        .Method("DestroyBannerAd", &SDKManager::DestroyBannerAd)
        .Method("OpenGameList", &SDKManager::OpenGameList)
        .Method("GoToPublisherPage", &SDKManager::GoToPublisherPage)
        .Method("OpenTwitter", &SDKManager::OpenTwitter)
        .Method("OpenFacebook", &SDKManager::OpenFacebook)
        .Method("ShowGameRatePage", &SDKManager::ShowGameRatePage)
        .Method("ResetRateme", &SDKManager::ResetRateme);
}

// The flag is raised before anything is created, so a nested call during creation cannot start a
// second hub. After the hub is gone the flag stays up and callers get null, which they must
// expect.
Ref<SDKManager> SDKManager::Instance() {
    // A hub that a scene brings along has made itself the instance.
    if (std::exchange(*hasHadInstance, true)) return instance;
    // A template of this name is preferred because it can carry its own field values; the bare
    // component has just the defaults.
    if (const Template source(ownName); source.Exists()) {
        Instantiate(source);
    } else {
        CreateKept<SDKManager>(ownName);
    }
    return instance;
}

void SDKManager::OnCreate() {
    // A second hub, such as one in a scene loaded later, removes itself before it touches the
    // switches or the services.
    if (instance) return DestroyNow(GetObject());
    instance = this;
    *hasHadInstance = true;
    GetObject().SetName(ownName);
    KeepAcrossScenes(this);
    // The field's present value is the fallback, so a template's setting holds until a switch has
    // been stored.
    isAdmobBannerOpen = Preferences::GetInt(bannerKey, isAdmobBannerOpen) != 0;
    isAdmobInterstitialOpen = Preferences::GetInt(interstitialKey, isAdmobInterstitialOpen) != 0;

    // Comes after the instance and the switches are set, so that a service that asks for the hub
    // while starting finds this one ready.
    FirebaseSington::Sington();
    IronSourceAdsManagers::Instance();
    PromotSystemManagers::Instance();
    // Its OnStart runs the version actions.
    CreateObject("AppVersionAction")->AddComponent<AppVersionAction>();
}

void SDKManager::CloseAdMobeBannerAllTheTime() {
    // Sets the switch only. A network banner already on screen stays until FreashSDKComponents
    // makes the banner components close it.
    isAdmobBannerOpen = StoreSwitch(bannerKey, false, __func__);
}

void SDKManager::OpenAdMobeBannerAllTheTime() {
    isAdmobBannerOpen = StoreSwitch(bannerKey, true, __func__);
}

void SDKManager::CloseAdMobeInterstitialAllTheTime() {
    isAdmobInterstitialOpen = StoreSwitch(interstitialKey, false, __func__);
}

void SDKManager::OpenAdMobeInterstitialAllTheTime() {
    isAdmobInterstitialOpen = StoreSwitch(interstitialKey, true, __func__);
}

void SDKManager::FreashSDKComponents() {
    for (const Ref<SDKComponent>& component : FindComponents<SDKComponent>()) {
        // Tested at each step, because an earlier component's FreashData may have destroyed a
        // later one.
        if (component) component->FreashData();
    }
}

float SDKManager::GameClock() {
    return static_cast<float>(Time::Now());
}

int64_t SDKManager::TotalSecondFormTimeStart() {
    return TotalSecondFormTimeStart(Calendar::Now());
}

int64_t SDKManager::TotalSecondFormTimeStart(Moment nowTime, Moment startTime) {
    // The cast drops the fraction towards zero: 1999 ms gives 1, and -1500 ms gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(nowTime - startTime).count();
}

std::string SDKManager::DateTimeToFullString(Moment dateTime) {
    // Rounding down, not towards zero, keeps the milliseconds between 0 and 999 even before the
    // epoch: -1 ms becomes second -1 and 999 ms.
    const auto whole = std::chrono::floor<std::chrono::seconds>(dateTime);
    const DateTime t = DateTime::FromSeconds(whole.time_since_epoch().count());
    return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}.{:03}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second, (dateTime - whole).count());
}

}  // namespace kerbside
