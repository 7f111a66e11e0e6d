/*
 * Routes clicks and rewards to handlers that other code plugs in, and keeps the picture in step
 * with whether a video is ready. Each event has a plain handler and one that is given this button;
 * both run if both are set, the plain one first.
 */
#include "services/ads/RewardWatchAdButton.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void RewardWatchAdButton::Describe(TypeInfo<RewardWatchAdButton>& type) {
    type.Base<RewardButton>()
        .Field("adStateImage", &RewardWatchAdButton::adStateImage)
        .Field("availableSprite", &RewardWatchAdButton::availableSprite)
        .Field("noAvailableSprite", &RewardWatchAdButton::noAvailableSprite)
        .Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog)
        .Method("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo)
        .Method("OnClickNoAvailableVideo", &RewardWatchAdButton::OnClickNoAvailableVideo)
        .Method("SetAdState", &RewardWatchAdButton::SetAdState);
}

// Makes a click start the video and its completion call the grant. A second call replaces the
// earlier grant; the other handlers stay as they are.
void RewardWatchAdButton::Offer(Component& holder, std::function<void()> grant) {
    availableActionButton = &RewardWatchAdButton::OnWatchVideo;
    finishWatchAdAction = holder.Guarded(std::move(grant));
}

void RewardWatchAdButton::OnFrame() {
    adStateFlag = IsVideoReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButton::SetAdState() {
    if (adStateImage) adStateImage->sprite = adStateFlag ? availableSprite : noAvailableSprite;
    // Recorded even without an image, or OnFrame would see the same change again in every frame.
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButton::OnClickWatchVideo() {
    // Uses the state read in the last OnFrame, the same one the picture shows, and does not ask
    // the hub again.
    if (adStateFlag) {
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(*this);
    } else {
        if (noAvailableAction) noAvailableAction();
        if (noAvailableActionButton) noAvailableActionButton(*this);
        if (showNoVailableAdDialog) OnClickNoAvailableVideo();
    }
}

void RewardWatchAdButton::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(*this);
}

}  // namespace kerbside
