#pragma once

#include <string>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

class SDKComponent;

/// The run's one way to its advertisements, promotion and analytics.
class SDKManager : public Component {
public:
    static void Describe(TypeInfo<SDKManager>& type);

    /// Creates the hub on first use, but never again once that one is gone.
    static Ref<SDKManager> Instance();

    /// Shows the first kind of full-screen advertisement that is ready, if any is.
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                    const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);

    /// There is no advertising network, so none ever is.
    bool IsRewardAdReady() const { return false; }
    /// The reward, if it comes, goes to the target of the latest request.
    void WatchRewardAd(Ref<SDKComponent> target) { rewardResultMessTarget = target; }
    void WatchRewardAdComplete();

    void OnCreate() override;

private:
    static inline Ref<SDKManager> instance;
    static inline RunLocal<bool> wasCreated;

    Ref<SDKComponent> rewardResultMessTarget;
};

}  // namespace kerbside
