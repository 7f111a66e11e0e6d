#pragma once

#include "services/ads/RewardButtonPair.h"

namespace kerbside {

/// A reward for every video, as often as the player likes.
class WatchADsGetRewardNoWait : public RewardButtonPair {
public:
    void OnRewardAdCompleted() override;
};

}  // namespace kerbside
