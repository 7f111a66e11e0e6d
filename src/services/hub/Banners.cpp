/*
 * Decides which banner is on screen, the network's or the house one. Requests for the network's
 * banner pass through to the mediation layer, while CheckPromotBannerState, called on every frame
 * by the hub, shows or hides the house banner. The two are kept apart by locks held by scene
 * objects. A component that forces the house banner is remembered as the special object, and its
 * lock must be released when it is replaced or removed.
 */
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "services/banner/SDKBannerAdComponent.h"
#include "services/hub/SDKManager.h"
#include "services/mediation/IronSourceAdsManagers.h"

namespace kerbside {
namespace {

using Ads = IronSourceAdsManagers;

/// Also takes or releases the lock by which `special` keeps the network's banner away.
bool IsHouseBannersTurn(PromotSystemManagers& promotion, Ref<SceneObject> special) {
    if (!SDKManager::Instance()->isAdmobBannerOpen || !Ads::IsWantShowShowBanner()) return false;
    // While the network's banner is still loading the house banner fills the gap, with or without
    // a special object.
    if (Ads::IsWaitingLoadingBanner()) return true;
    if (!special) return false;
    if (!promotion.IsPromotBannerReady()) {
        // With no house banner to show, the lock would only leave the place empty, so the
        // network's banner gets it back.
        SDKManager::UnLockBanner(special);
        return false;
    }
    // Taken only while no item holds a lock. LockBanner also hides the house banner, so locking on
    // every frame would keep hiding what this function is about to allow.
    if (!Ads::HasLockByItems()) SDKManager::LockBanner(special);
    return Ads::IsWaitingBySpecialItem(special);
}

}  // namespace

bool SDKManager::IsBannerAdReady(std::optional<BannerShowOptions> options) const {
    return options ? Ads::IsBannerAdReady(*options) : Ads::IsBannerAdReady();
}

void SDKManager::LoadBannerAd(std::optional<BannerShowOptions> options, bool hide) {
    Log::Info("LoadBannerAd : {} --> Hide : {} --> Time :{}", ToText(isAdmobBannerOpen),
              ToText(hide), GameClock());
    // The switch stops loading and showing only. Hiding and destroying ignore it, so a banner can
    // still be closed after the switch has been turned off.
    if (isAdmobBannerOpen && Ads::Instance()) Ads::Instance()->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(std::optional<BannerShowOptions> options) {
    Log::Info("ShowBanner : {}--> Time :{}", ToText(isAdmobBannerOpen), GameClock());
    if (isAdmobBannerOpen && Ads::Instance()) Ads::Instance()->ShowBannerAd(options);
}

void SDKManager::HideBannerAd() {
    Log::Info("HideBannerAd : --> Time :{}", GameClock());
    if (Ads::Instance()) Ads::Instance()->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    Log::Info("DestroyBannerAd : --> Time :{}", GameClock());
    if (Ads::Instance()) Ads::Instance()->DestroyBannerAd();
}

void SDKManager::LockBanner(Ref<SceneObject> item) {
    Ads::LockBanner(item);
    // The lock concerns the network's banner, so the house one has to be hidden separately.
    if (const auto promotion = PromotSystemManagers::Instance()) promotion->HideBannerAd();
}

void SDKManager::UnLockBanner(Ref<SceneObject> item) {
    Ads::UnLockBanner(item);
}

void SDKManager::CheckPromotBannerState(Ref<SceneObject> specialitem) {
    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    if (!promotion) return;
    if (!IsHouseBannersTurn(*promotion, specialitem)) {
        if (PromotSystemManagers::IsInShowingBanner()) promotion->HideBannerAd();
        return;
    }
    // This call also stores the network's current place and size as the house banner's, so it has
    // to run before the early return below. Changed options lead to a new show even while the
    // banner is up.
    const bool unchanged = CheckBannerOptions(Ads::preBannerPosition(), Ads::preBannerSize(),
                                              *PromotSystemManagers::preBannerShowOptions);
    if (unchanged && PromotSystemManagers::IsInShowingBanner()) return;
    if (promotion->IsPromotBannerReady()) promotion->ShowBannerAd();
}

bool SDKManager::CheckBannerOptions(AdBannerPosition position, PromotBannerType size,
                                    PromotBannerShowOptions& house) {
    // Any position other than TOP becomes Botton. If house held Top and the network's banner is
    // now elsewhere, house is overwritten and the result is false; a second call with the same
    // arguments gives true.
    const PromotBannerShowOptions matching{position == AdBannerPosition::TOP
                                               ? PromotBannerPosition::Top
                                               : PromotBannerPosition::Botton,
                                           size};
    return std::exchange(house, matching) == matching;
}

void SDKManager::AddSpecialPromotBannerOptionComponent(const SDKBannerAdComponent& target) {
    LogBannerRequest("Add", target);
    // A component without the option leaves the present special object in place.
    if (target.promotBannerOption == SDKBannerAdComponent::PromotBannerOption::None) return;
    // The comparison with the new holder matters when the same component loads again: it must not
    // lose its own lock.
    const Ref<SceneObject> replaced =
        std::exchange(specialPromotBannerOptionBanenr, target.GetObject());
    // Nothing else would ever release its lock.
    if (replaced && replaced != specialPromotBannerOptionBanenr) UnLockBanner(replaced);
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(const SDKBannerAdComponent& target) {
    LogBannerRequest("Remove", target);
    // Only the current holder may clear the entry. If A was replaced by B, A's later closing must
    // leave B's claim alone; A's lock was already released at the replacement.
    if (specialPromotBannerOptionBanenr != &target.GetObject()) return;
    UnLockBanner(std::exchange(specialPromotBannerOptionBanenr, nullptr));
}

// Called before the holder is changed, so the log shows the previous one.
void SDKManager::LogBannerRequest(std::string_view verb, const SDKBannerAdComponent& target) const {
    const Ref<SceneObject> holder = specialPromotBannerOptionBanenr;
    Log::Info("{}SpecialPromotBannerOption {} --> Pre Special{} --> Time {}", verb,
              EnumName(target.promotBannerOption), holder ? holder->Name() : " null", GameClock());
}

}  // namespace kerbside
