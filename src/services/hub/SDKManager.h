#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/PerRun.h"
#include "engine/base/Resources.h"
#include "engine/scene/Component.h"
#include "services/banner/BannerShowOptions.h"
#include "services/hub/MoreGameDialogType.h"

namespace kerbside {

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;
class SDKComponent;
class Sprite;
struct PromotBannerShowOptions;

/// The run's one way to its advertisements, promotion, analytics and links.
class SDKManager : public Component {
public:
    enum class InterstitialAdsType {
        InterstitialHouseAd,
        InterstitialAd,
        FullScreenInterstitialHouseAd
    };
    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr Moment epochStart{};

    // The stored switches replace these at its creation.
    bool isAdmobBannerOpen = true;
    bool isAdmobInterstitialOpen = true;
    bool showHouseAdWhileNoInterstitialAds = false;
    Ref<PublisherInfos> publisherInfos;
    Ref<AppInfos> appInfos;

    static void Describe(TypeInfo<SDKManager>& type);

    // SDKManager.cpp

    /// Creates the hub on first use, but never again once that one is gone.
    static Ref<SDKManager> Instance();
    /// Never creates one.
    static Ref<SDKManager> Existing() { return instance; }

    // These outlast the run.
    void CloseAdMobeBannerAllTheTime();
    void OpenAdMobeBannerAllTheTime();
    void CloseAdMobeInterstitialAllTheTime();
    void OpenAdMobeInterstitialAllTheTime();
    void FreashSDKComponents();

    static int64_t TotalSecondFormTimeStart();
    static int64_t TotalSecondFormTimeStart(Moment nowTime, Moment startTime = epochStart);
    /// As in "2024/03/05 07:08:09.012".
    static std::string DateTimeToFullString(Moment dateTime);

    void OnCreate() override;
    void OnFrame() override { CheckPromotBannerState(specialPromotBannerOptionBanenr); }

    // FullScreenAds.cpp

    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;
    bool IsReady(InterstitialAdsType adType) const;

    /// Shows the first kind of full-screen advertisement that is ready, if any is.
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                    const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    /// The nearest kind that is ready. The two house kinds stand in for each other half the time.
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;
    /// Nothing is loaded ahead, so it fills in nothing.
    bool GetPreLoadInterstitialAdsInfo(Asset<Sprite>& /*sprite*/, std::string& /*link*/) const {
        return false;
    }

    bool IsRewardAdReady() const;
    /// The reward, if it comes, goes to the target of the latest request.
    void WatchRewardAd(Ref<SDKComponent> target);
    void WatchRewardAdComplete();

    // Banners.cpp. Without options, the current ones hold.

    bool IsBannerAdReady(std::optional<BannerShowOptions> options = {}) const;
    void LoadBannerAd(std::optional<BannerShowOptions> options, bool hide);
    void ShowBannerAd(std::optional<BannerShowOptions> options = {});
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(Ref<SceneObject> item);
    static void UnLockBanner(Ref<SceneObject> item);

    /// Shows the house banner while the network's is loading or `specialitem` forces it, and hides
    /// it otherwise.
    static void CheckPromotBannerState(Ref<SceneObject> specialitem);
    /// Makes `house` match; true when it already did.
    static bool CheckBannerOptions(AdBannerPosition position, PromotBannerType size,
                                   PromotBannerShowOptions& house);
    void AddSpecialPromotBannerOptionComponent(const SDKBannerAdComponent& target);
    void RemoveSpecialPromotBannerOptionComponent(const SDKBannerAdComponent& target);

    // Pages.cpp. The promotion server's addresses go before the template's.

    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    /// Whether `OpenMoreGames` has anything to open.
    bool HasMoreGames() const;
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                       const std::string& keyWrod);
    void OpenGameList(MoreGameDialogType moreGameDialogType);
    void GoToPublisherPage();
    void OpenTwitter();
    void OpenFacebook();

    void ShowGameRatePage();
    std::string GetGameMarketUrl() const;
    bool IsRatemeDisabled() const;
    void DisableRateme();
    void ResetRateme();

private:
    static float GameClock();
    void LogBannerRequest(std::string_view verb, const SDKBannerAdComponent& target) const;

    static inline Ref<SDKManager> instance;
    static inline RunLocal<bool> hasHadInstance;

    Ref<SDKComponent> rewardResultMessTarget;
    Ref<SceneObject> specialPromotBannerOptionBanenr;  ///< Forces the house banner.
};

}  // namespace kerbside
