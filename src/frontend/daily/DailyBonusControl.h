#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

class Button;
class OneDayItem;
class RewardWatchAdButtonItem;
class SDKComponent;

/// The daily bonus. A day that follows one with a reward moves on to the next cell, and any other
/// day goes back to the first. The day's cell has two rewards, one for a tap and one for a video.
class DailyBonusControl : public Component {
public:
    /// What follows the last cell.
    enum class loopType { continueLastDay, restart };
    using GetReward = Event<>;

    /// After every reward taken.
    static inline RunLocal<GetReward> OnGetReward;

    loopType dayLoop = loopType::restart;
    std::vector<Ref<OneDayItem>> dayList;
    Ref<RewardWatchAdButtonItem> watchAdToGetMoreReward;
    Ref<Button> getRewardButton;
    // The preferences' keys. Days are days of the local year.
    std::string NowDay = "NowDay";        ///< The day of the last reward.
    std::string DayNumber = "DayNumber";  ///< The current cell.
    std::string HasGotReward = "HasGotReward";
    std::string HasGotADsReward = "HasGotADsReward";

    static void Describe(TypeInfo<DailyBonusControl>& type);

    /// True for the first caller of each day.
    static bool TodayIsFirstEnterGame();
    // These two know only the default keys.
    static bool HasGotNomalReward();
    static bool HasGotAdsReward();
    bool HasGot_NomalReward() const;
    bool HasGot_ADsReward() const;
    /// An index into `dayList`, whatever has been stored.
    int CurrentDay() const;

    /// Moves to the day's cell and opens its rewards, once a day.
    void CheckIsNewDay();
    void FreshDayState();

    void OnClickGetRewards();
    void OnClickGetRewards_Delay(float delayTime);
    void DelayOnClickGetRewards() { GetRewards(true, false); }
    void OnClickWatchVideo(Ref<SDKComponent> target);
    void FinishWatchAd();
    /// Takes one reward, which is paid when its animation ends or the panel goes, if that is
    /// sooner. One that has been taken or is on its way is ignored.
    void GetRewards(bool nomalReward, bool watchAdsReward);

    /// A designer's operation: lists the cells below it.
    void SearchDays();

    void OnStart() override;
    void OnDisable() override { PayOwed(); }
    void OnApplicationQuit() override { PayOwed(); }

private:
    enum class Reward { Normal, Video };

    const std::string& TakenKey(Reward reward) const;
    bool IsOpen(Reward reward) const;
    void Pay(Reward reward);
    void PayOwed();

    std::vector<Reward> owed;  ///< Taken, and still in the air.
};

}  // namespace kerbside
