#include "services/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKComponent.h"
#include "services/hub/SDKManager.h"
#include "services/rating/RatemeLevelHandler.h"

namespace kerbside {

void RegisterServices(TypeRegistry& types) {
    types.Add<RatemeLevelHandler>();
    types.Add<SDKComponent>();
    types.Add<AnalyticsEvent>();
    types.Add<RewardWatchAdButton>();
    types.Add<SDKManager>();
}

}  // namespace kerbside
