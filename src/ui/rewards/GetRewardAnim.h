#pragma once

#include "ui/rewards/RewardFlight.h"

namespace kerbside {

/// The effect of earning something. Write the reward into `targetText`, then call PlayAnim.
class GetRewardAnim : public RewardFlight {
public:
    bool isMoneyReward = true;  ///< Otherwise the copy stays at the top of its rise.
    bool isFirstBuy = false;    ///< Fades without flying.

    GetRewardAnim() : RewardFlight(40, 0.5f) {}
    static void Describe(TypeInfo<GetRewardAnim>& type);

    void Anim2(Ref<Transform> targetObj) override;

private:
    void OnFlight(const FinalPosition& anchor) override;
};

}  // namespace kerbside
