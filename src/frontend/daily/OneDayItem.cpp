/*
 * Gives bonus cells their plain behaviour: with nothing to animate, taking a reward runs the
 * callback at once, and paying is left to the two events.
 */
#include "frontend/daily/OneDayItem.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void OneDayItem::Describe(TypeInfo<OneDayItem>& type) {
    type.Field("todayReward", &OneDayItem::todayReward)
        .Field("watchADsReward", &OneDayItem::watchADsReward);
}

void OneDayItem::GetNomalReward(Callback callBack) {
    if (callBack) callBack();
}

void OneDayItem::GetADsReward(Callback callBack) {
    if (callBack) callBack();
}

// The flags are independent. With both set, the day's own reward is raised before the video's.
void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
    if (nomalReward) todayReward.Raise();
    if (watchAdsReward) watchADsReward.Raise();
}

}  // namespace kerbside
