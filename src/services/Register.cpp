#include "services/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "services/ads/NoAdAvailable.h"
#include "services/ads/RewardButton.h"
#include "services/ads/RewardButtonPair.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/ads/RewardWatchAdButtonItem.h"
#include "services/ads/WatchADsGetRewardNoWait.h"
#include "services/ads/WatchADsToSkipLevel.h"
#include "services/ads/WatchAdButtonWithTwoStates.h"
#include "services/ads/WatchAdGetReward.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/FirebaseSington.h"
#include "services/hub/SDKComponent.h"
#include "services/hub/SDKManager.h"
#include "services/rating/RatemeLevelHandler.h"

namespace kerbside {

void RegisterServices(TypeRegistry& types) {
    types.Add<NoAdAvailable>();
    types.Add<RewardButton>();
    types.Add<RewardButtonPair>();
    types.Add<RewardWatchAdButton>();
    types.Add<RewardWatchAdButtonItem>();
    types.Add<WatchADsGetRewardNoWait>();
    types.Add<WatchADsToSkipLevel>();
    types.Add<WatchAdButtonWithTwoStates>();
    types.Add<WatchAdGetReward>();
    types.Add<WatchAdGetRewardButtonEffect>();
    types.Add<WatchAdToUnlockItem>();

    types.Add<AnalyticsEvent>();
    types.Add<FirebaseSington>();

    types.Add<SDKComponent>();
    types.Add<SDKManager>();

    types.Add<RatemeLevelHandler>();
}

}  // namespace kerbside
