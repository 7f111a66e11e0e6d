#pragma once

#include "services/hub/SDKComponent.h"

namespace kerbside {

/// What all the ways of offering a rewarded video have in common.
class RewardButton : public SDKComponent {
public:
    static void Describe(TypeInfo<RewardButton>& type);

    static bool IsVideoReady();
    /// Starts a video, whose reward comes to `OnRewardAdCompleted`.
    void OnWatchVideo();
    /// Tells the player that there is no video.
    void OnNoAD();
};

}  // namespace kerbside
