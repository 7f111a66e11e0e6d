#pragma once

#include "engine/base/PerRun.h"
#include "services/banner/BannerShowOptions.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

/// Asks for a banner from its start until it is disabled.
class SDKBannerAdComponent : public SDKComponent {
public:
    enum class PromotBannerOption {
        None,
        ForcePromotBanner,  ///< The house banner, whenever it is ready, replaces the network's.
    };

    bool destroyToClose = false;  ///< Closing swaps the banner for a fresh, hidden one.
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;

    static void Describe(TypeInfo<SDKBannerAdComponent>& type);

    bool isBannerAdReadyFlag() const;
    void LoadBannerAd();
    void CloseBanner();

    void OnStart() override { LoadBannerAd(); }
    void OnDisable() override { CloseBanner(); }
    void FreashData() override;

private:
    static inline RunLocal<bool> hasInitAdmob;  ///< One of them has asked for a load.
};

}  // namespace kerbside
