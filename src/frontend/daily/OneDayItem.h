#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

/// The base of the daily bonus's cells. It pays through its actions, and shows nothing.
class OneDayItem : public Component {
public:
    using Callback = std::function<void()>;

    Event<> todayReward;
    Event<> watchADsReward;

    static void Describe(TypeInfo<OneDayItem>& type);

    virtual void Int() {}
    // Each shows its reward being taken, and then runs the callback, if there is one.
    virtual void GetNomalReward(Callback callBack);
    virtual void GetADsReward(Callback callBack);
    virtual void SetGetNomalReward(bool /*isNomal*/) {}
    /// Only the video's reward is left.
    virtual void SetWatchAds() {}
    virtual void SetToHasGet() {}
    virtual void SetTodayChoosed() {}
    virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward);
};

}  // namespace kerbside
