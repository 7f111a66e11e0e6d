#pragma once

#include <functional>
#include <string>

#include "engine/scene/Event.h"
#include "services/ads/RewardButton.h"

namespace kerbside {

/// Shows one object while a video is ready and another while none is, and counts its taps and
/// rewards.
class WatchAdButtonWithTwoStates : public RewardButton {
public:
    std::string analyticsKeyWord;  ///< With none, nothing is counted.
    Ref<SceneObject> availableObject;
    Ref<SceneObject> noAvailableObject;
    Event<> onNoAvailable;
    Event<> OnReward;

    std::function<void()> onClickWatchVideoAnalyticsAction;

    static void Describe(TypeInfo<WatchAdButtonWithTwoStates>& type);

    static void ToggleActive(Ref<SceneObject> target, bool flag);

    void OnClickWatchVideo();
    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    void CheckAdState(bool ignorePreState);
    void SetAdState();

    void OnCreate() override;
    void OnFrame() override { CheckAdState(false); }
    void OnRewardAdCompleted() override;

private:
    bool adStateFlag = false;
    bool preAdStateFalg = true;  ///< The state last shown.
};

}  // namespace kerbside
