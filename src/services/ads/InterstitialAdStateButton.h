#pragma once

#include <vector>

#include "services/hub/SDKManager.h"

namespace kerbside {

/// Shows one set of objects while an interstitial is ready, and another while none is.
class InterstitialAdStateButton : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;  ///< Any kind will do.
    Objects availableStateItems;
    Objects noAvailableStateItems;

    static void Describe(TypeInfo<InterstitialAdStateButton>& type);

    static void ToggleActive(const Objects& list, bool flag);

    void ShowInterstitialAds();
    bool DetectAdState();
    void CheckAdState();
    void SetAdState(bool flag);
    void SetAdState() { SetAdState(adStateFlag); }

    void OnStart() override { SetAdState(DetectAdState()); }
    void OnFrame() override { CheckAdState(); }

private:
    bool adStateFlag = false;

    // As last read.
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
};

}  // namespace kerbside
