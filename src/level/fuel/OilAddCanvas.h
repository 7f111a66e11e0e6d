#pragma once

#include "services/hub/SDKComponent.h"

namespace kerbside {

class RewardWatchAdButton;
class Text;

/// The refill dialog: fuel for a video, or the time that waiting takes.
class OilAddCanvas : public SDKComponent {
public:
    Ref<RewardWatchAdButton> WatchReward;  ///< Optional.
    Ref<SceneObject> watchADsMask;         ///< Covers the video button while the tank is full.
    Ref<Text> remainTime_OneLife;
    float watchAdAwardPesent = 50;  ///< Units of fuel.
    Ref<Text> watchAdAwardPesentText;
    Ref<SceneObject> garageButton;  ///< Shown in a level, where waiting does not help.

    static void Describe(TypeInfo<OilAddCanvas>& type);

    void CheckBuyState();
    void StartFreshData();
    void FreshTime();
    void OnClickWatchVideo(RewardWatchAdButton& target);
    void SuccessWatchADs();
    void OnClose();
    void OnGarage();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
