/*
 * Asks each frame whether a video is ready, and switches two objects when the answer changes.
 * CheckAdState reads the state and SetAdState applies it and remembers it as shown. A click goes
 * by that last reading instead of asking again, so it matches what the player sees.
 */
#include "services/ads/WatchAdButtonWithTwoStates.h"

#include "engine/scene/TypeInfo.h"
#include "services/analytics/AnalyticsEvent.h"

namespace kerbside {

void WatchAdButtonWithTwoStates::Describe(TypeInfo<WatchAdButtonWithTwoStates>& type) {
    type.Base<RewardButton>()
        .Field("analyticsKeyWord", &WatchAdButtonWithTwoStates::analyticsKeyWord)
        .Field("availableObject", &WatchAdButtonWithTwoStates::availableObject)
        .Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject)
        .Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable)
        .Field("OnReward", &WatchAdButtonWithTwoStates::OnReward)
        .Method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo)
        .Method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState)
        .Method("CheckAdState", &WatchAdButtonWithTwoStates::CheckAdState)
        .Method("SetAdState", &WatchAdButtonWithTwoStates::SetAdState);
}

void WatchAdButtonWithTwoStates::ToggleActive(Ref<SceneObject> target, bool flag) {
    if (target) target->SetActive(flag);
}

// Readiness is not asked here: adStateFlag starts false, so the object for no video shows until a
// check finds one.
void WatchAdButtonWithTwoStates::OnCreate() {
    if (IsEnabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    adStateFlag = IsVideoReady();
    // With ignorePreState the objects are set again even if the state is the same.
    if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject, adStateFlag);
    ToggleActive(noAvailableObject, !adStateFlag);
    preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    if (onClickWatchVideoAnalyticsAction) onClickWatchVideoAnalyticsAction();
    // With the key "Coin", the third tap is logged as "Coin_tap_times_3".
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
    if (adStateFlag) {
        OnWatchVideo();
    } else {
        onNoAvailable.Raise();
    }
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "success times {0}");
    // The objects are brought up to date first, so listeners of OnReward find them matching the
    // current state.
    CheckAdState(false);
    OnReward.Raise();
}

}  // namespace kerbside
