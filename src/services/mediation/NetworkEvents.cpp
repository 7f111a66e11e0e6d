/*
 * Connects the network's banner, interstitial and video events to the manager and reacts to them.
 * ListenToNetwork is called from StartNetwork, once the network object exists. The handlers that
 * do more than log keep bannerLoaded up to date, ask for another ad or pass on a reward.
 */
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/mediation/IronSourceAdsManagers.h"

namespace kerbside {

void IronSourceAdsManagers::ListenToNetwork() {
    // Binds this in front, so the event's own arguments follow it: loadFailed calls
    // BannerAdLoadFailedEvent on this manager with the error. One helper therefore serves handlers
    // with and without a parameter.
    const auto handle = [this](auto& event, auto handler) {
        event.Listen(this, std::bind_front(handler, this));
    };
    // Takes only events without arguments. The lambda keeps the pointer and not a copy of the
    // text, so name has to outlive the listener, as a string literal does.
    const auto mention = [this](Event<>& event, const char* name) {
        event.Listen(this, [this, name] { Append(name); });
    };
    using Self = IronSourceAdsManagers;

    AdNetwork::BannerEvents& banner = network->banner;
    handle(banner.loaded, &Self::BannerAdLoadedEvent);
    handle(banner.loadFailed, &Self::BannerAdLoadFailedEvent);
    mention(banner.clicked, "BannerAdClickedEvent");
    mention(banner.pageOpened, "BannerAdScreenPresentedEvent");
    mention(banner.pageClosed, "BannerAdScreenDismissedEvent");
    mention(banner.leftApplication, "BannerAdLeftApplicationEvent");

    AdNetwork::InterstitialEvents& interstitial = network->interstitial;
    mention(interstitial.loaded, "InterstitialAdReadyEvent");
    mention(interstitial.shown, "InterstitialAdShowSucceededEvent");
    handle(interstitial.showFailed, &Self::InterstitialAdShowFailEvent);
    mention(interstitial.clicked, "InterstitialAdClickedEvent");
    handle(interstitial.loadFailed, &Self::InterstitialAdLoadFailedEvent);
    mention(interstitial.opened, "InterstitialAdOpenedEvent");
    handle(interstitial.closed, &Self::InterstitialAdClosedEvent);
    mention(interstitial.rewarded, "InterstitialAdRewardedEvent");

    AdNetwork::VideoEvents& video = network->video;
    handle(video.rewarded, &Self::RewardedVideoAdRewardedEvent);
    handle(video.showFailed, &Self::RewardedVideoAdShowFailedEvent);
    handle(video.clicked, &Self::RewardedVideoAdClickedEvent);
    handle(video.readinessChanged, &Self::RewardedVideoAvailabilityChangedEvent);
    mention(video.opened, "RewardedVideoAdOpenedEvent");
    mention(video.closed, "RewardedVideoAdClosedEvent");
    mention(video.started, "RewardedVideoAdStartedEvent");
    mention(video.ended, "RewardedVideoAdEndedEvent");
}

// The heading brings its own separator: "X, code: " with code 7 and the description "none" gives
// "X, code: 7, description : none".
void IronSourceAdsManagers::AppendError(std::string_view heading, const AdError& error) const {
    Append(fmt::format("{}{}, description : {}", heading, error.code, error.description));
}

void IronSourceAdsManagers::BannerAdLoadedEvent() {
    Append("BannerAdLoadedEvent:" + GetOptionsInfo(*preBannerShowOptions));
    *bannerLoaded = true;
    // A lock may have been taken while the banner was loading. The check drops null entries first,
    // so those do not keep the banner hidden.
    if (CheckIsLockBanner()) network->SetBannerVisible(false);
}

void IronSourceAdsManagers::BannerAdLoadFailedEvent(const AdError& error) {
    AppendError("BannerAdLoadFailedEvent, code: ", error);
    *bannerLoaded = false;
    // bannerLoaded has to be false by now, as FetchBannerAd does nothing for a ready banner. The
    // retry keeps the same options and wish.
    if (autoRefetchWhileFetchFail) FetchBannerAd();
}

void IronSourceAdsManagers::InterstitialAdShowFailEvent(const AdError& error) {
    AppendError("InterstitialAdShowFailEvent, code :  ", error);
    // Unlike after a failed load, autoRefetchWhileFetchFail has no say here.
    FetchIntrstitialAd();
}

void IronSourceAdsManagers::InterstitialAdLoadFailedEvent(const AdError& error) {
    AppendError("InterstitialAdLoadFailedEvent, code: ", error);
    if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
}

void IronSourceAdsManagers::InterstitialAdClosedEvent() {
    Append("InterstitialAdClosedEvent");
    FetchIntrstitialAd();
}

void IronSourceAdsManagers::RewardedVideoAdRewardedEvent(const AdReward& reward) {
    Append(fmt::format("RewardedVideoAdRewardedEvent, amount = {} name = {}", reward.amount,
                       reward.name));
    // The callback takes no arguments, so the amount and name go no further than the log.
    CompleteRewardVideo();
}

void IronSourceAdsManagers::RewardedVideoAdShowFailedEvent(const AdError& error) {
    AppendError("RewardedVideoAdShowFailedEvent, code :  ", error);
}

void IronSourceAdsManagers::RewardedVideoAdClickedEvent(const AdReward& reward) {
    Append("RewardedVideoAdClickedEvent, name = " + reward.name);
}

// The value is not kept, because IsRewardAdReady asks the network each time.
void IronSourceAdsManagers::RewardedVideoAvailabilityChangedEvent(bool available) {
    Append("RewardedVideoAvailabilityChangedEvent, value = " + ToText(available));
}

}  // namespace kerbside
