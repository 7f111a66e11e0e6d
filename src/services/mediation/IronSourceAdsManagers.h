#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/content/Template.h"
#include "services/banner/BannerShowOptions.h"

namespace kerbside {

/// The game's side of the advertising network: keeps an interstitial loaded, hands a video's reward
/// to whoever asked for it, and looks after the one banner. It lasts for the whole run.
class IronSourceAdsManagers : public Component {
public:
    Template networkTemplate;  ///< Its root has the provider's AdNetwork.
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;

    Event<const std::string&> additionLogInfo;  ///< Every line that `Append` writes.

    static void Describe(TypeInfo<IronSourceAdsManagers>& type);

    // IronSourceAdsManagers.cpp

    /// The scene's, or else one made from the template, at most once a run. It can be none.
    static Ref<IronSourceAdsManagers> Instance();
    /// Never creates one.
    static Ref<IronSourceAdsManagers> Existing() { return _instance; }
    AdNetwork& Network() const { return *network; }

    static bool IsInterstitialAdReady();
    void FetchAds();
    void FetchIntrstitialAd();
    /// With none ready, asks for one instead.
    void ShowInterstitialAds();
    void ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

    static bool IsRewardAdReady();
    /// The callback replaces the earlier one, and runs at most once.
    void ShowRewardAd(std::function<void()> rewardCallback);
    void CompleteRewardVideo();

    void validateIntegration();
    /// Logs a line while `showDebugLog` is set.
    void Append(const std::string& str) const;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    // Banner.cpp

    static bool IsBannerAdReady(const BannerShowOptions& target);
    static bool IsBannerAdReady() { return IsBannerAdReady(*preBannerShowOptions); }
    static bool IsWantShowShowBanner() { return *isBannerWantShowNow; }
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static AdBannerPosition preBannerPosition() { return preBannerShowOptions->Position; }
    static PromotBannerType preBannerSize() { return preBannerShowOptions->Size; }

    static bool CompareShowOptions(const BannerShowOptions& option1,
                                   const BannerShowOptions& option2);
    static void CopyShowOptions(BannerShowOptions& oldOption, const BannerShowOptions& value);
    static std::string GetOptionsInfo(const BannerShowOptions& options);

    /// Loads the banner if it has not loaded, without changing whether it is wanted.
    void FetchBannerAd();
    void LoadBanner(std::optional<BannerShowOptions> options, bool hide);
    /// Without options, the current ones. Other ones load a new banner.
    void ShowBannerAd(std::optional<BannerShowOptions> options = {});
    void HideBannerAd();
    void DestroyBannerAd();

    /// The banner stays hidden, though wanted, while any object holds a lock.
    static void LockBanner(Ref<SceneObject> item);
    static void UnLockBanner(Ref<SceneObject> item);
    static bool HasLockByItems();
    static bool IsWaitingBySpecialItem(Ref<SceneObject> item);
    bool CheckIsLockBanner();
    bool CheckIsOnlyLockBySpecialItem(Ref<SceneObject> item) const;
    void ClearNullLockBannerItems();

private:
    void StartNetwork();

    // NetworkEvents.cpp

    void ListenToNetwork();
    void AppendError(std::string_view heading, const AdError& error) const;
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const AdError& error);
    void InterstitialAdShowFailEvent(const AdError& error);
    void InterstitialAdLoadFailedEvent(const AdError& error);
    void InterstitialAdClosedEvent();
    void RewardedVideoAdRewardedEvent(const AdReward& reward);
    void RewardedVideoAdShowFailedEvent(const AdError& error);
    void RewardedVideoAdClickedEvent(const AdReward& reward);
    void RewardedVideoAvailabilityChangedEvent(bool available);

    static inline Ref<IronSourceAdsManagers> _instance;
    static inline RunLocal<bool> hasHadInstance;
    static inline RunLocal<bool> isBannerWantShowNow;
    static inline RunLocal<bool> bannerLoaded;
    static inline RunLocal<BannerShowOptions> preBannerShowOptions;

    Ref<AdNetwork> network;
    std::vector<Ref<SceneObject>> lockBannerItems;
    std::function<void()> rewardVideoCompleteCallBack;
};

}  // namespace kerbside
