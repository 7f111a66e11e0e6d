#pragma once

#include <string>

#include "services/ads/RewardButtonPair.h"

namespace kerbside {

class Text;

/// A reward for every video, with a wait after every few. The wait outlasts the run.
class WatchAdGetReward : public RewardButtonPair {
public:
    std::string keyWord;  ///< Begins its preference keys; buttons that share it share the wait.
    Ref<Button> waitAdButton;
    Ref<Text> text;  ///< The time left; optional.
    int watchTimes = 3;
    float waitTime = 600;  ///< Seconds.
    bool autoAddWatchAdButtonEffect = true;

    static void Describe(TypeInfo<WatchAdGetReward>& type);

    void OnStart() override;
    void OnFrame() override;
    void OnRewardAdCompleted() override;

private:
    void AddEffects() override;
    void Refresh() override;
    void CountDown();

    std::string CanWatchKey() const { return keyWord + "CanWatch"; }
    std::string TimesKey() const { return keyWord + "CanWatchTimes"; }
    std::string EndKey() const { return keyWord + "LastReTime"; }

    bool wait = false;
    double lastTime = 0;  ///< When the wait ends, in local seconds since 1970.
};

}  // namespace kerbside
