/*
 * Shows, hides and destroys the promotional views and decides whether the banner may be seen.
 * isBannerWantShowNow holds the wish to see the banner, and lockBannerItems the objects that keep
 * it off the screen. Locking leaves the wish alone, so the last unlock can bring the banner back,
 * whereas hiding or destroying the banner withdraws the wish.
 */
#include "engine/base/Enums.h"
#include "engine/base/Strings.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/store/PromotPlatForm.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotViews.h"
#include "promotion/window/PromotMoregames.h"

namespace kerbside {

using Self = PromotSystemManagers;

// A null item counts as not displayed.
bool Self::IsInDisplaying(Ref<Component> item) {
    return item && item->GetObject().IsActive();
}
bool Self::InShowingPromotMoregames() const {
    return IsInDisplaying(currentPromotMoregames);
}

bool Self::InShowingInterstitalTypePromotItem() const {
    return IsInDisplaying(currentPromotInterstital) ||
           IsInDisplaying(currentPromotFullScreenInterstital);
}

void Self::ShowInterstitialAds() {
    const bool isReady = IsPromotInterstitialReady();
    PromotDebug::Log("enablePromot{} --> IsPromotInterstitialReady:{}", ToText(enablePromot()),
                     ToText(isReady));
    if (isReady) PromotItem::Display(currentPromotInterstital);
}

void Self::ShowFullScreenInterstitialAds() {
    const bool isReady = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log("enablePromot{} --> IsPromotFullScreenInterstitialReady:{}",
                     ToText(enablePromot()), ToText(isReady));
    if (isReady) PromotItem::Display(currentPromotFullScreenInterstital);
}

// The publisher's page needs the address from promotFlag; the other branch reports success when
// CheckAndCreate yields a view.
bool Self::OpenPromotMoreGames(bool isPublisher) {
    const bool opened = isPublisher
                            ? PromotPlatForm::OpenMarketPage(promotFlag.account_url)
                            : static_cast<bool>(PromotItem::CheckAndCreate(currentPromotMoregames));
    PromotDebug::Log("Open Promot MoreGames : isPublisher{} -> result :{}", ToText(isPublisher),
                     ToText(opened));
    return opened;
}

bool Self::OpenGameMarketPage() {
    return PromotPlatForm::OpenMarketPage(promotFlag.game_url);
}

// Instance() is tested first, and _instance is used only after that test has passed.
bool Self::bannerLoaded() {
    return Instance() && _instance->IsPromotBannerReady();
}

// bannerLoaded() must stay ahead of the uses of _instance, as it is the guard that stops the chain
// when there is no instance.
bool Self::IsInShowingBanner() {
    return *isBannerWantShowNow && bannerLoaded() && !_instance->CheckIsLockBanner() &&
           _instance->currentPromotBannerItem;
}

// Null entries are dropped before the test, so an object that is gone does not keep the banner
// locked. The query therefore changes the list.
bool Self::CheckIsLockBanner() {
    std::erase(lockBannerItems, nullptr);
    return !lockBannerItems.empty();
}

// An object holds at most one lock: locking it twice adds one entry, and a single unlock releases
// it.
void Self::LockBanner(Ref<SceneObject> item) {
    if (!_instance || std::ranges::count(_instance->lockBannerItems, item) > 0) return;
    PromotItem::Hide(_instance->currentPromotBannerItem);
    _instance->lockBannerItems.push_back(item);
}

// An object that holds no lock changes nothing. With A and B locking, unlocking A leaves the
// banner hidden, and unlocking B shows it if it is still wanted.
void Self::UnLockBanner(Ref<SceneObject> item) {
    if (!_instance || std::erase(_instance->lockBannerItems, item) == 0) return;
    if (*isBannerWantShowNow && !_instance->CheckIsLockBanner()) _instance->ShowBannerAd();
}

// The wish and the options are stored before the lock is tested, so a request made under a lock is
// not lost: UnLockBanner finds the wish later.
void Self::ShowBannerAd(PromotBannerShowOptions options) {
    *isBannerWantShowNow = true;
    *preBannerShowOptions = options;
    // Showing it only to hide it again would count as an impression.
    if (CheckIsLockBanner() || !enablePromot()) return PromotItem::Hide(currentPromotBannerItem);
    PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
}

void Self::LoadBanner(PromotBannerShowOptions options, bool hide) {
    ShowBannerAd(options);
    // Hiding also withdraws the wish, so a later unlock does not show a banner that was meant to
    // be loaded only.
    if (hide) HideBannerAd();
}

void Self::HideBannerAd() {
    *isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem);
}

void Self::DestroyBannerAd() {
    *isBannerWantShowNow = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

std::string Self::GetOptionsInfo(PromotBannerShowOptions options) {
    return fmt::format("{},{}", EnumName(options.Position), EnumName(options.Size));
}

void Self::DestroyViews() {
    DestroyBannerAd();
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    PromotItem::Destroy(currentPromotMoregames);
    lockBannerItems.clear();
    *preBannerShowOptions = {};
}

}  // namespace kerbside
