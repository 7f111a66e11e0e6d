/*
 * Enters the component types of the services into the type registry, in one function with one Add
 * per type. The blocks follow the folders of the includes above, from ads to workshop, so a new
 * component needs its include and a line in the matching block.
 */
#include "services/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "services/ads/InterstitialAdStateButton.h"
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
#include "services/banner/BannerToggler.h"
#include "services/banner/SDKBannerAdComponent.h"
#include "services/banner/houseadnew.h"
#include "services/exit/ExitGame.h"
#include "services/hub/AppVersionAction.h"
#include "services/hub/SDKComponent.h"
#include "services/hub/SDKManager.h"
#include "services/links/AppInfos.h"
#include "services/links/LinkButtons.h"
#include "services/links/PublisherInfos.h"
#include "services/mediation/IronSourceAdsManagers.h"
#include "services/rating/RatemeLevelHandler.h"
#include "services/rating/StarButton.h"
#include "services/rating/StarHandler.h"
#include "services/workshop/AdsTestDemo.h"
#include "services/workshop/MyAppStart.h"
#include "services/workshop/SDKBannarTest.h"
#include "services/workshop/SDKDemoScene.h"

namespace kerbside {

// A base need not come before the types that derive from it: RewardButton is added near the top,
// while its base SDKComponent follows in the hub block.
void RegisterServices(TypeRegistry& types) {
    types.Add<InterstitialAdStateButton>();
    // Adds nothing to RewardButton, but is a class of its own and so gets its own entry.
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

    types.Add<BannerToggler>();
    types.Add<SDKBannerAdComponent>();
    types.Add<houseadnew>();

    types.Add<ExitGame>();

    types.Add<AppVersionAction>();
    types.Add<SDKComponent>();
    types.Add<SDKManager>();

    types.Add<AppInfos>();
    // This and the next four types have no include named after them, unlike the others in this
    // list.
    types.Add<FaceBookButton>();
    types.Add<TwitterButton>();
    types.Add<RatemeButton>();
    types.Add<OpenApp>();
    types.Add<NewSDKShow>();
    types.Add<PublisherInfos>();

    types.Add<IronSourceAdsManagers>();

    types.Add<RatemeLevelHandler>();
    types.Add<StarButton>();
    types.Add<StarHandler>();

    // Registered unconditionally like the rest; no build switch leaves the workshop types out.
    types.Add<AdsTestDemo>();
    types.Add<MyAppStart>();
    types.Add<SDKBannarTest>();
    types.Add<SDKDemoScene>();
}

}  // namespace kerbside
