/*
 * An accepted reward clears nowAdState and refreshes before OnReward is raised.
 */
#include "services/ads/WatchADsGetRewardNoWait.h"

namespace kerbside {

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    if (!AcceptReward()) return;
    nowAdState = false;
    Refresh();
    OnReward.Raise();
}

}  // namespace kerbside
