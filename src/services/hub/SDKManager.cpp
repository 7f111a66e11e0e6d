#include "services/hub/SDKManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

void SDKManager::Describe(TypeInfo<SDKManager>& type) {
    type.Method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete);
}

Ref<SDKManager> SDKManager::Instance() {
    if (!*wasCreated) CreateKept<SDKManager>("SDKManager");
    return instance;
}

void SDKManager::OnCreate() {
    if (instance) {
        DestroyNow(GetObject());
        return;
    }
    instance = this;
    *wasCreated = true;
    KeepAcrossScenes(this);
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                     const std::string& menuAnalyticsName, bool) {
    if (ignoreMoreGameList || !PromotMoreGamesList::Instance()->readyToShow) return;
    AnalyticsEvent::LogEventCount(menuAnalyticsName, "house-ad page popup times {0}");
    PromotMoreGamesList::Instance()->ShowAndCheckRightNow({}, {});
}

void SDKManager::WatchRewardAdComplete() {
    if (rewardResultMessTarget) {
        rewardResultMessTarget->OnRewardAdCompleted();
    } else {
        Log::Error("Null Error rewardResultMessTarget{}", static_cast<float>(Time::Now()));
    }
}

}  // namespace kerbside
