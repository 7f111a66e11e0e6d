/*
 * Ties one banner request to a component's life: the start loads or shows the banner, and
 * disabling closes it. Both go through the service hub, which also learns whether this component
 * wants the house banner forced.
 */
#include "services/banner/SDKBannerAdComponent.h"

#include "engine/scene/TypeInfo.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void SDKBannerAdComponent::Describe(TypeInfo<SDKBannerAdComponent>& type) {
    type.Base<SDKComponent>()
        .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
        .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
        .Field("ShowOption", &SDKBannerAdComponent::ShowOption)
        .Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
        .Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
    return SDKManager::Instance()->IsBannerAdReady(ShowOption);
}

void SDKBannerAdComponent::LoadBannerAd() {
    const Ref<SDKManager> hub = SDKManager::Instance();
    // The exchange stands first so that the flag is set whatever the readiness. The first
    // component of a run thus loads even if a banner is ready; later ones show a ready banner at
    // once.
    if (std::exchange(*hasInitAdmob, true) && isBannerAdReadyFlag()) {
        hub->ShowBannerAd(ShowOption);
    } else {
        hub->LoadBannerAd(ShowOption, false);
    }
    hub->AddSpecialPromotBannerOptionComponent(*this);
}

void SDKBannerAdComponent::CloseBanner() {
    // Existing rather than Instance, so that closing never creates a hub.
    const Ref<SDKManager> hub = SDKManager::Existing();
    if (!hub) return;
    if (destroyToClose) {
        hub->DestroyBannerAd();
        hub->LoadBannerAd(ShowOption, true);
    } else {
        hub->HideBannerAd();
    }
    hub->RemoveSpecialPromotBannerOptionComponent(*this);
}

void SDKBannerAdComponent::FreashData() {
    if (SDKManager::Instance()->isAdmobBannerOpen) {
        LoadBannerAd();
    } else {
        CloseBanner();
    }
}

}  // namespace kerbside
