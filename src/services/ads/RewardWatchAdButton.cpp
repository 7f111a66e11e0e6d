#include "services/ads/RewardWatchAdButton.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "services/hub/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace kerbside {

void RewardWatchAdButton::Describe(TypeInfo<RewardWatchAdButton>& type) {
    type.Base<SDKComponent>()
        .Field("adStateImage", &RewardWatchAdButton::adStateImage)
        .Field("availableSprite", &RewardWatchAdButton::availableSprite)
        .Field("noAvailableSprite", &RewardWatchAdButton::noAvailableSprite)
        .Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog)
        .Method("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo)
        .Method("OnClickNoAvailableVideo", &RewardWatchAdButton::OnClickNoAvailableVideo);
}

void RewardWatchAdButton::OnFrame() {
    const Ref<SDKManager> hub = SDKManager::Instance();
    adStateFlag = hub && hub->IsRewardAdReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButton::SetAdState() {
    if (adStateImage) adStateImage->sprite = adStateFlag ? availableSprite : noAvailableSprite;
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButton::OnClickWatchVideo() {
    if (adStateFlag) {
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(*this);
    } else {
        if (noAvailableAction) noAvailableAction();
        if (noAvailableActionButton) noAvailableActionButton(*this);
        if (showNoVailableAdDialog) OnClickNoAvailableVideo();
    }
}

void RewardWatchAdButton::OnClickNoAvailableVideo() {
    InfoWindowsCtrl::AddInfo(GetObject(), InfoWindowsCtrl::notAdCheckinternet);
}

void RewardWatchAdButton::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(*this);
}

}  // namespace kerbside
