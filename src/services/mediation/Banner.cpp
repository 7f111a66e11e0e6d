/*
 * Decides whether the one banner is loaded and seen. The wish to show it, its loaded state with
 * its options, and the objects that lock it are kept apart. ShowBannerAd records the wish and
 * either reveals the banner or loads a new one. A lock hides it without touching the wish, so that
 * UnLockBanner can bring it back.
 */
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/mediation/IronSourceAdsManagers.h"

namespace kerbside {

// Asking this can create the manager, since it goes through Instance; without one the answer is
// false.
bool IronSourceAdsManagers::IsBannerAdReady(const BannerShowOptions& target) {
    return Instance() && *bannerLoaded && CompareShowOptions(target, *preBannerShowOptions);
}

bool IronSourceAdsManagers::IsWaitingLoadingBanner() {
    return IsWantShowShowBanner() && !IsBannerAdReady() && !HasLockByItems();
}

bool IronSourceAdsManagers::IsInShowingBanner() {
    return IsWantShowShowBanner() && IsBannerAdReady() && !HasLockByItems();
}

bool IronSourceAdsManagers::CompareShowOptions(const BannerShowOptions& option1,
                                               const BannerShowOptions& option2) {
    return option1 == option2;
}

void IronSourceAdsManagers::CopyShowOptions(BannerShowOptions& oldOption,
                                            const BannerShowOptions& value) {
    oldOption = value;
}

std::string IronSourceAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
    return fmt::format("{},{}", EnumName(options.Position), EnumName(options.Size));
}

void IronSourceAdsManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    // The wish is read before the call, because ShowBannerAd sets it to true. If the banner was
    // not wanted, hide is true and HideBannerAd puts the wish back to false.
    if (!IsBannerAdReady()) LoadBanner({}, !*isBannerWantShowNow);
}

void IronSourceAdsManagers::LoadBanner(std::optional<BannerShowOptions> options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void IronSourceAdsManagers::ShowBannerAd(std::optional<BannerShowOptions> options) {
    *isBannerWantShowNow = true;
    const BannerShowOptions wanted = options.value_or(*preBannerShowOptions);
    Append("Show Banner Ad:" + GetOptionsInfo(wanted));
    if (IsBannerAdReady(wanted)) {
        network->SetBannerVisible(true);
    } else {
        Append(fmt::format(
            "DestroyBannerAd To Reload:Banner Loaded {} --> PreOption :{} --> now Option {}",
            ToText(*bannerLoaded), GetOptionsInfo(*preBannerShowOptions), GetOptionsInfo(wanted)));
        network->DropBanner();
        // Later calls without options and IsBannerAdReady both go by this copy.
        CopyShowOptions(*preBannerShowOptions, wanted);
        network->LoadBanner(wanted.GetBannerSize(), wanted.Position);
    }
    if (CheckIsLockBanner()) network->SetBannerVisible(false);
}

void IronSourceAdsManagers::HideBannerAd() {
    *isBannerWantShowNow = false;
    Append("HideBannerAd:");
    network->SetBannerVisible(false);
}

// HideBannerAd leaves bannerLoaded alone, so showing the same options again only reveals the
// banner. After this method the next ShowBannerAd has to load one.
void IronSourceAdsManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    *isBannerWantShowNow = *bannerLoaded = false;
    network->DropBanner();
}

void IronSourceAdsManagers::LockBanner(Ref<SceneObject> item) {
    if (!Instance()) return;
    std::vector<Ref<SceneObject>>& locks = _instance->lockBannerItems;
    // An object holds at most one lock, so one UnLockBanner undoes repeated LockBanner calls.
    if (std::ranges::find(locks, item) != locks.end()) return;
    _instance->network->SetBannerVisible(false);
    locks.push_back(item);
}

void IronSourceAdsManagers::UnLockBanner(Ref<SceneObject> item) {
    if (!_instance || std::erase(_instance->lockBannerItems, item) == 0) return;
    // With locks held by A and B, releasing A leaves the banner hidden, and releasing B shows it
    // if it is still wanted.
    if (*isBannerWantShowNow && _instance->lockBannerItems.empty()) _instance->ShowBannerAd();
}

bool IronSourceAdsManagers::HasLockByItems() {
    return Instance() && _instance->CheckIsLockBanner();
}

bool IronSourceAdsManagers::IsWaitingBySpecialItem(Ref<SceneObject> item) {
    return IsWantShowShowBanner() && Instance() && _instance->CheckIsOnlyLockBySpecialItem(item);
}

bool IronSourceAdsManagers::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

bool IronSourceAdsManagers::CheckIsOnlyLockBySpecialItem(Ref<SceneObject> item) const {
    return item && lockBannerItems.size() == 1 && lockBannerItems.front() == item;
}

void IronSourceAdsManagers::ClearNullLockBannerItems() {
    std::erase(lockBannerItems, nullptr);
}

}  // namespace kerbside
