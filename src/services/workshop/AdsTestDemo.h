/*
 * Declares a test component that keeps no advertising state of its own. Its handlers change or
 * call the manager and SDKManager, and Append is the one way text gets to the console.
 */
#pragma once

#include <string>

#include "services/hub/SDKComponent.h"

namespace kerbside {

class IronSourceAdsManagers;
class ScrollableText;
class Toggle;

/// A console with a button for every advertising operation, and the manager's log.
class AdsTestDemo : public SDKComponent {
public:
    // May be left unset; Append then does nothing.
    Ref<ScrollableText> console;
    Ref<IronSourceAdsManagers> manager;  ///< The run's, if none is set.
    // OnStart sets all three toggles without checking them, so they have to be assigned.
    Ref<Toggle> ironsourceDebugLog;
    Ref<Toggle> autoRefetch;
    Ref<Toggle> showHouseadWhileNoAds;

    static void Describe(TypeInfo<AdsTestDemo>& type);

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleIronSourceDebug(bool flag);
    void ValidateIntegration();
    void FetchAds();

    // Does the same as ShowBannerAd: it requests no load of its own.
    void DisplayBanenrWithoutLoad() { ShowBannerAd(); }
    void ShowBannerAd();
    void LoadBannerAd(bool hide);
    void HideBannerAd();
    void DestoryBanner();

    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();

    void Append(const std::string& str);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnRewardAdCompleted() override { Append("OnRewardAdCompleted"); }

private:
    void FollowLog();
};

}  // namespace kerbside
