/*
 * Chooses by two flags how the second step of a RewardFlight continues, and logs the anchor of a
 * flight.
 */
#include "ui/rewards/GetRewardAnim.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "ui/rewards/FinalPosition.h"

namespace kerbside {

void GetRewardAnim::Describe(TypeInfo<GetRewardAnim>& type) {
    type.Base<RewardFlight>()
        .Field("isMoneyReward", &GetRewardAnim::isMoneyReward)
        .Field("isFirstBuy", &GetRewardAnim::isFirstBuy);
}

void GetRewardAnim::Anim2(Ref<Transform> targetObj) {
    if (!isMoneyReward) return;
    // Matters only for a money reward; Anim3 then runs directly, without the base step.
    if (isFirstBuy) {
        Anim3(targetObj);
    } else {
        // The qualified name is needed: a plain call would be virtual and return here endlessly.
        RewardFlight::Anim2(targetObj);
    }
}

void GetRewardAnim::OnFlight(const FinalPosition& anchor) {
    Log::Info("//////finalPosition:{}", anchor.Name());
}

}  // namespace kerbside
