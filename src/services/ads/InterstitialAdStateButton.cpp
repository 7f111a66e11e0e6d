/*
 * Asks the hub each frame whether an interstitial is ready and swaps the two sets of objects when
 * the answer changes. OnStart applies the first answer whatever it is, because CheckAdState acts
 * on changes only and would leave both sets as the scene had them if the answer were the initial
 * false.
 */
#include "services/ads/InterstitialAdStateButton.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void InterstitialAdStateButton::Describe(TypeInfo<InterstitialAdStateButton>& type) {
    type.Field("adType", &InterstitialAdStateButton::adType)
        .Field("autoDetectAdStateAndChangeType",
               &InterstitialAdStateButton::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &InterstitialAdStateButton::availableStateItems)
        .Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems)
        .Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds)
        .Method("CheckAdState", &InterstitialAdStateButton::CheckAdState);
}

void InterstitialAdStateButton::ToggleActive(const Objects& list, bool flag) {
    for (const Ref<SceneObject>& item : list) {
        // Empty slots in the lists are allowed.
        if (item) item->SetActive(flag);
    }
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    SDKManager::Instance()->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

bool InterstitialAdStateButton::DetectAdState() {
    const Ref<SDKManager> hub = SDKManager::Instance();
    isInterstitialAdReadyFlag = hub->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = hub->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = hub->IsFullScreenInterstitialHouseAdReady();
    // Only the chosen kind counts here, yet the three flags above have been refreshed all the
    // same.
    if (!autoDetectAdStateAndChangeType) return hub->IsReady(adType);
    return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag ||
           isFullScreenInterstitialHouseAdReadyFlag;
}

void InterstitialAdStateButton::CheckAdState() {
    if (const bool ready = DetectAdState(); ready != adStateFlag) SetAdState(ready);
}

void InterstitialAdStateButton::SetAdState(bool flag) {
    // Stored first, as it is what CheckAdState compares the next reading with.
    adStateFlag = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

}  // namespace kerbside
