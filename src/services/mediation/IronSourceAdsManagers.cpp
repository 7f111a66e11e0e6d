/*
 * Starts the advertising network and passes the game's requests for interstitials and rewarded
 * videos to it. The first manager becomes the instance, connects, listens for the network's events
 * and asks for ads; while it exists, later ones destroy themselves. ShowRewardAd stores a
 * callback, and CompleteRewardVideo runs it when the network reports the reward.
 */
#include "services/mediation/IronSourceAdsManagers.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Device.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr const char* ownName = "IronSourceAdsManagers";

}  // namespace

void IronSourceAdsManagers::Describe(TypeInfo<IronSourceAdsManagers>& type) {
    type.Field("networkTemplate", &IronSourceAdsManagers::networkTemplate)
        .Field("appKey", &IronSourceAdsManagers::appKey)
        .Field("autoRefetchWhileFetchFail", &IronSourceAdsManagers::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &IronSourceAdsManagers::showDebugLog)
        .Method("FetchAds", &IronSourceAdsManagers::FetchAds)
        .Method("FetchIntrstitialAd", &IronSourceAdsManagers::FetchIntrstitialAd)
        .Method("FetchBannerAd", &IronSourceAdsManagers::FetchBannerAd)
        .Method("ShowInterstitialAds", &IronSourceAdsManagers::ShowInterstitialAds)
        .Method("ShowInterstitialHouseAd", &IronSourceAdsManagers::ShowInterstitialHouseAd)
        .Method("HideBannerAd", &IronSourceAdsManagers::HideBannerAd)
        .Method("DestroyBannerAd", &IronSourceAdsManagers::DestroyBannerAd)
        .Method("validateIntegration", &IronSourceAdsManagers::validateIntegration);
}

// The flag is set before Instantiate, so a call made while the manager is being created does not
// create a second. It also stays set once the manager is gone, and the result can then be null.
Ref<IronSourceAdsManagers> IronSourceAdsManagers::Instance() {
    // A manager that a scene brings along has made itself the instance.
    if (!std::exchange(*hasHadInstance, true)) Instantiate(Template(ownName));
    return _instance;
}

void IronSourceAdsManagers::OnCreate() {
    if (_instance) {
        Destroy(GetObject());
    } else {
        StartNetwork();
    }
    // A second manager removes only itself, and the fetch then goes to the one that stays.
    _instance->FetchAds();
}

void IronSourceAdsManagers::StartNetwork() {
    // Has to be set before FetchAds, which reaches Instance through IsBannerAdReady and must find
    // this object there.
    _instance = this;
    *hasHadInstance = true;
    GetObject().SetName(ownName);
    KeepAcrossScenes(this);
    network = Instantiate(networkTemplate, {GetTransform()})->GetComponent<AdNetwork>();

    Append("Version " + Device::Version());
    Append("Connecting to the advertising network");
    network->Connect(appKey,
                     {AdNetwork::videoUnit, AdNetwork::interstitialUnit, AdNetwork::bannerUnit});
    ListenToNetwork();
    if (showDebugLog) network->SetVerbose(true);
}

void IronSourceAdsManagers::OnApplicationPause(bool paused) {
    Append("OnApplicationPause = " + ToText(paused));
    // A second manager never runs StartNetwork, so its network stays null.
    if (network) network->SetPaused(paused);
}

void IronSourceAdsManagers::validateIntegration() {
    Append("Checking the advertising network's set-up");
    network->CheckSetUp();
}

void IronSourceAdsManagers::Append(const std::string& str) const {
    // With showDebugLog off, additionLogInfo is not raised either.
    if (!showDebugLog) return;
    const std::string line =
        fmt::format("{}.{} --> Time:{}", ownName, str, static_cast<float>(Time::Real()));
    Log::Info("{}", line);
    additionLogInfo.Raise(line);
}

void IronSourceAdsManagers::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

bool IronSourceAdsManagers::IsInterstitialAdReady() {
    return Instance() && _instance->network->HasInterstitial();
}

void IronSourceAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    network->LoadInterstitial();
}

void IronSourceAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    if (network->HasInterstitial()) {
        network->ShowInterstitial();
    } else {
        // Loading does not lead to showing: the caller has to ask again once one is ready.
        FetchIntrstitialAd();
    }
}

bool IronSourceAdsManagers::IsRewardAdReady() {
    return Instance() && _instance->network->HasVideo();
}

void IronSourceAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    // Stored before the video starts, so that the reward event finds it.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    Append("ShowRewardVideo : " + ToText(network->HasVideo()));
    if (network->HasVideo()) network->ShowVideo();
}

void IronSourceAdsManagers::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    // The member is emptied first, so a callback that itself calls ShowRewardAd does not lose the
    // new one it stores.
    if (const auto callback = std::exchange(rewardVideoCompleteCallBack, nullptr)) callback();
}

}  // namespace kerbside
