/*
 * Grants rewards until watchTimes of them are counted, then blocks the button for waitTime
 * seconds. The count, the block and its end are kept in preferences, so OnStart can resume a wait
 * from an earlier run. OnFrame counts down before the base class takes its turn.
 */
#include "services/ads/WatchAdGetReward.h"

#include "core/ClockText.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

constexpr double longestShown = 1e8;  ///< Seconds; a stored time can be anything.

}  // namespace

void WatchAdGetReward::Describe(TypeInfo<WatchAdGetReward>& type) {
    type.Base<RewardButtonPair>()
        .Field("keyWord", &WatchAdGetReward::keyWord)
        .Field("waitAdButton", &WatchAdGetReward::waitAdButton)
        .Field("text", &WatchAdGetReward::text)
        .Field("watchTimes", &WatchAdGetReward::watchTimes)
        .Field("waitTime", &WatchAdGetReward::waitTime)
        .Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect)
        .Property("wait", &WatchAdGetReward::wait);
}

void WatchAdGetReward::OnStart() {
    // A key that was never written reads as 1, so a first run starts without a wait.
    wait = Preferences::GetInt(CanWatchKey(), 1) != 1;
    // A missing or unreadable time becomes 0, which is long past, so the wait ends at the first
    // countdown.
    if (wait) lastTime = ParseDouble(Preferences::GetString(EndKey())).value_or(0);
    RewardButtonPair::OnStart();
}

void WatchAdGetReward::OnFrame() {
    if (wait) CountDown();
    RewardButtonPair::OnFrame();
}

void WatchAdGetReward::CountDown() {
    double left = lastTime - Calendar::LocalSeconds();
    // No wait is longer than a whole one: an end further off means that the clock was put back.
    if (left > waitTime) left = 0;
    // The clamp must come before the cast, because converting a double beyond the range of int is
    // undefined.
    const int seconds = static_cast<int>(std::clamp(left, 0.0, longestShown));
    if (text) text->text = ClockText(seconds);
    if (left > 0) return;
    wait = false;
    // The count needs no reset here, as it went back to 0 when the wait began.
    Preferences::SetInt(CanWatchKey(), 1);
}

void WatchAdGetReward::AddEffects() {
    // Switching this off skips the base class's effects too.
    if (!autoAddWatchAdButtonEffect) return;
    RewardButtonPair::AddEffects();
    AddEffect(waitAdButton, false);
}

// Exactly one of the three conditions holds at a time, and a wait overrides readiness.
void WatchAdGetReward::Refresh() {
    ToggleButton(watchAdButton, nowAdState && !wait);
    ToggleButton(noAdButton, !nowAdState && !wait);
    ToggleButton(waitAdButton, wait);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    Log::Info("{}OnRewardAdCompleted", Name());
    if (!AcceptReward()) return;

    // The end is stored on each reward, but is read only while wait is set.
    lastTime = Calendar::LocalSeconds() + waitTime;
    Preferences::SetString(EndKey(), fmt::format("{:.3f}", lastTime));
    const int taken = Preferences::Increment(TimesKey());
    // With watchTimes at 3, the first two rewards give 1 and 2 and the third starts the wait.
    wait = taken >= watchTimes;
    if (wait) {
        Preferences::SetInt(TimesKey(), 0);
        Preferences::SetInt(CanWatchKey(), 0);
    }

    nowAdState = IsVideoReady();
    Refresh();
    OnReward.Raise();
}

}  // namespace kerbside
