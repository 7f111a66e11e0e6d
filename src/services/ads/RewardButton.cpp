/*
 * Asks the hub for rewarded videos on behalf of one component, and opens a message on that
 * component's object when there is none.
 */
#include "services/ads/RewardButton.h"

#include "engine/scene/TypeInfo.h"
#include "services/hub/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace kerbside {

void RewardButton::Describe(TypeInfo<RewardButton>& type) {
    type.Base<SDKComponent>()
        .Method("OnWatchVideo", &RewardButton::OnWatchVideo)
        .Method("OnNoAD", &RewardButton::OnNoAD);
}

bool RewardButton::IsVideoReady() {
    const Ref<SDKManager> hub = SDKManager::Instance();
    // A missing hub counts as no video; OnWatchVideo, however, needs one.
    return hub && hub->IsRewardAdReady();
}

void RewardButton::OnWatchVideo() {
    SDKManager::Instance()->WatchRewardAd(this);
}

void RewardButton::OnNoAD() {
    InfoWindowsCtrl::AddInfo(GetObject(), InfoWindowsCtrl::notAdCheckinternet);
}

}  // namespace kerbside
