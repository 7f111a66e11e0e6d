/*
 * Runs the daily bonus from stored day numbers and flags. On start it first settles which cell is
 * today's and then draws the cells from that. A claimed reward goes on the list of owed rewards
 * while its animation plays, and is paid and recorded when the animation calls back or when the
 * component is disabled or the application quits. Each path ends in Pay, which takes the reward
 * off that list, so it cannot be paid twice.
 */
#include "frontend/daily/DailyBonusControl.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "frontend/daily/Days.h"
#include "frontend/daily/OneDayItem.h"
#include "services/ads/RewardWatchAdButtonItem.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

namespace {

constexpr const char* lastOpenedKey = "IsFirstEnter_TodayData";
// This is kept apart from the day of the last reward, because the cell can advance on a day when
// no reward is taken.
constexpr const char* lastAdvancedKey = "DailyBonusAdvancedDay";

/// Stores today under the key, and tells whether that is news.
bool ClaimToday(std::string_view key) {
    // Any difference counts as news, whether the stored day is lower or higher than today's.
    if (Preferences::GetInt(key) == Today()) return false;
    Preferences::SetInt(key, Today());
    return true;
}

void SetShown(const Component& button, bool shown) {
    // The button is scaled to nothing and stays active, so its component keeps working while it is
    // out of sight.
    button.GetTransform().SetLocalScale(Vec3(shown ? 1 : 0));
}

}  // namespace

void DailyBonusControl::Describe(TypeInfo<DailyBonusControl>& type) {
    using Self = DailyBonusControl;
    // OnClickGetRewards_Delay schedules DelayOnClickGetRewards by its name, so the text here and
    // in that call must match.
    type.Field("dayLoop", &Self::dayLoop)
        .Field("dayList", &Self::dayList)
        .Field("watchAdToGetMoreReward", &Self::watchAdToGetMoreReward)
        .Field("getRewardButton", &Self::getRewardButton)
        .Field("NowDay", &Self::NowDay)
        .Field("DayNumber", &Self::DayNumber)
        .Field("HasGotReward", &Self::HasGotReward)
        .Field("HasGotADsReward", &Self::HasGotADsReward)
        .Method("CheckIsNewDay", &Self::CheckIsNewDay)
        .Method("FreshDayState", &Self::FreshDayState)
        .Method("OnClickGetRewards", &Self::OnClickGetRewards)
        .Method("OnClickGetRewards_Delay", &Self::OnClickGetRewards_Delay)
        .Method("DelayOnClickGetRewards", &Self::DelayOnClickGetRewards)
        .Method("FinishWatchAd", &Self::FinishWatchAd)
        .Method("SearchDays", &Self::SearchDays);
}

bool DailyBonusControl::TodayIsFirstEnterGame() {
    return ClaimToday(lastOpenedKey);
}

bool DailyBonusControl::HasGotNomalReward() {
    return Preferences::GetInt("HasGotReward") != 0;
}

bool DailyBonusControl::HasGotAdsReward() {
    return Preferences::GetInt("HasGotADsReward") != 0;
}

bool DailyBonusControl::HasGot_NomalReward() const {
    return Preferences::GetInt(HasGotReward) != 0;
}

bool DailyBonusControl::HasGot_ADsReward() const {
    return Preferences::GetInt(HasGotADsReward) != 0;
}

int DailyBonusControl::CurrentDay() const {
    const int last = static_cast<int>(dayList.size()) - 1;
    // With 7 cells a stored 9 becomes 6 and a stored -1 becomes 0. An empty list also gives 0,
    // which dayList.at then rejects with an exception.
    return std::max(std::min(Preferences::GetInt(DayNumber), last), 0);
}

void DailyBonusControl::CheckIsNewDay() {
    const int lastRewardDay = Preferences::GetInt(NowDay);
    // A reward taken today ends this before the day is claimed. Otherwise the claim stops a second
    // advance: with the last reward yesterday on cell 2, the first start today moves to cell 3,
    // and without the claim another start before any reward would move to 4.
    if (lastRewardDay == Today() || !ClaimToday(lastAdvancedKey)) return;
    Preferences::SetInt(HasGotReward, 0);
    Preferences::SetInt(HasGotADsReward, 0);

    // The default of -1 tells a cell that was never stored from a stored cell 0, so a new player
    // begins at the first cell.
    const bool onStreak = lastRewardDay == Yesterday() && Preferences::GetInt(DayNumber, -1) >= 0;
    int day = onStreak ? CurrentDay() + 1 : 0;
    // CurrentDay is at most the last index, so one step can only just reach the size. With 7
    // cells, 6 becomes 7 and then 0 for restart, or 6 again for continueLastDay.
    if (day == std::ssize(dayList)) day = dayLoop == loopType::restart ? 0 : day - 1;
    Preferences::SetInt(DayNumber, day);
}

void DailyBonusControl::FreshDayState() {
    // The cell moves on only after a day with a reward, so the cells before the current one are
    // drawn as taken.
    for (int day = 0; day < CurrentDay(); ++day) dayList[day]->SetToHasGet();
    OneDayItem& today = *dayList.at(CurrentDay());
    today.SetTodayChoosed();
    if (HasGot_NomalReward()) {
        today.SetGetNomalReward(false);
        // This is reached once the tap's reward is stored; the cell then either counts as finished
        // or advertises the video.
        HasGot_ADsReward() ? today.SetToHasGet() : today.SetWatchAds();
    }
    SetShown(*getRewardButton, !HasGot_NomalReward());
    SetShown(*watchAdToGetMoreReward, !HasGot_NomalReward() || !HasGot_ADsReward());
}

void DailyBonusControl::OnClickGetRewards() {
    if (HasGot_NomalReward()) return;
    GetRewards(true, false);
    // The stored flag stays 0 until the coins land, so the button is disabled here to show at once
    // that the tap was accepted.
    getRewardButton->interactable = false;
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
    // This check only avoids a pointless delay; GetRewards tests again when the call arrives, in
    // case the reward was claimed in between.
    if (!HasGot_NomalReward()) CallAfter("DelayOnClickGetRewards", delayTime);
}

void DailyBonusControl::OnClickWatchVideo(Ref<SDKComponent> target) {
    // No video starts for a reward that is already stored or still in flight, since watching it
    // would earn nothing.
    if (IsOpen(Reward::Video)) SDKManager::Instance()->WatchRewardAd(target);
}

void DailyBonusControl::FinishWatchAd() {
    GetRewards(false, true);
    watchAdToGetMoreReward->SetEnabled(false);
    if (const auto button = watchAdToGetMoreReward->GetComponent<Button>()) {
        button->interactable = false;
    }
}

void DailyBonusControl::GetRewards(bool nomalReward, bool /*watchAdsReward*/) {
    const Reward reward = nomalReward ? Reward::Normal : Reward::Video;
    if (!IsOpen(reward)) return;
    // The reward is listed before its animation starts, so that a second request is refused and
    // PayOwed can find it if the panel goes first.
    owed.push_back(reward);
    const auto done = Guarded([this, reward] {
        // Payment comes first because the refresh and the listeners read the flags that it stores.
        // If PayOwed was quicker, Pay does nothing here and the rest only updates the display.
        Pay(reward);
        FreshDayState();
        NotificationCenter::DefaultCenter()->PostNotification(this, "FreshCheckState");
        OnGetReward->Raise();
    });
    OneDayItem& today = *dayList.at(CurrentDay());
    nomalReward ? today.GetNomalReward(done) : today.GetADsReward(done);
    // This goes out while the reward is still unpaid, which is why TopBarW waits before it reads
    // the flag.
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshRedPointSymbol");
}

void DailyBonusControl::SearchDays() {
    dayList = GetComponentsInChildren<OneDayItem>(Inactive::Include);
}

void DailyBonusControl::OnStart() {
    // The day is settled before FreshDayState below, or the cells would show yesterday's state.
    CheckIsNewDay();
    watchAdToGetMoreReward->finishWatchAdAction = Guarded([this] { FinishWatchAd(); });
    watchAdToGetMoreReward->availableActionButton =
        Guarded([this](SDKComponent& button) { OnClickWatchVideo(button); });
    getRewardButton->onClick.Listen(this, [this] { OnClickGetRewards(); });
    FreshDayState();
}

const std::string& DailyBonusControl::TakenKey(Reward reward) const {
    return reward == Reward::Normal ? HasGotReward : HasGotADsReward;
}

bool DailyBonusControl::IsOpen(Reward reward) const {
    // The flag covers rewards already paid and the list covers those in flight. Between tap and
    // landing the flag is still 0, and only the list keeps the reward closed.
    return Preferences::GetInt(TakenKey(reward)) == 0 && std::ranges::count(owed, reward) == 0;
}

void DailyBonusControl::Pay(Reward reward) {
    // std::erase returns how many entries it removed, so whichever of the landing and PayOwed
    // comes second finds 0 and leaves.
    if (std::erase(owed, reward) == 0) return;
    dayList.at(CurrentDay())->InvokeRewardEvent(reward == Reward::Normal, reward == Reward::Video);
    Preferences::SetInt(TakenKey(reward), 1);
    // Either reward records today, which keeps CheckIsNewDay from reopening the rewards today and
    // lets tomorrow continue the streak.
    Preferences::SetInt(NowDay, Today());
}

void DailyBonusControl::PayOwed() {
    // Both can be in flight at once, and a reward that is not owed makes its call do nothing.
    Pay(Reward::Normal);
    Pay(Reward::Video);
}

}  // namespace kerbside
