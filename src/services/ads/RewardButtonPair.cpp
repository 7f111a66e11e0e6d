/*
 * Polls for a video each frame and shows one button of the pair accordingly. Subclasses can
 * replace AddEffects and Refresh, and call AcceptReward before they grant anything.
 */
#include "services/ads/RewardButtonPair.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"

namespace kerbside {
namespace {

constexpr float repeatTime = 0.5f;

}  // namespace

void RewardButtonPair::Describe(TypeInfo<RewardButtonPair>& type) {
    type.Base<RewardButton>()
        .Field("watchAdButton", &RewardButtonPair::watchAdButton)
        .Field("noAdButton", &RewardButtonPair::noAdButton)
        .Field("OnReward", &RewardButtonPair::OnReward);
}

void RewardButtonPair::ToggleButton(Ref<Button> target, bool flag) {
    if (target) target->GetObject().SetActive(flag);
}

void RewardButtonPair::OnStart() {
    AddEffects();
    watchAdButton->onClick.Listen(this, [this] { OnWatchVideo(); });
    // Read at once, so that the right button shows before the first frame update.
    nowAdState = IsVideoReady();
    Refresh();
}

void RewardButtonPair::OnFrame() {
    nowAdState = IsVideoReady();
    Refresh();
    // Unscaled, so the guard also runs out while the game is paused.
    if (keepTime > 0) keepTime -= Time::UnscaledDelta();
}

void RewardButtonPair::AddEffect(Ref<Button> button, bool isAnimate) {
    if (button) button->AddComponent<WatchAdGetRewardButtonEffect>()->IsAnimate = isAnimate;
}

void RewardButtonPair::AddEffects() {
    AddEffect(watchAdButton, true);
    AddEffect(noAdButton, false);
}

void RewardButtonPair::Refresh() {
    ToggleButton(watchAdButton, nowAdState);
    ToggleButton(noAdButton, !nowAdState);
}

bool RewardButtonPair::AcceptReward() {
    // A refused repeat does not extend the wait: after a reward at 0 s, one at 0.3 s is refused
    // and one at 0.6 s is accepted.
    if (keepTime > 0) return false;
    keepTime = repeatTime;
    return true;
}

}  // namespace kerbside
