/*
 * Wires a panel of hand controls to the promotion manager, the banner and the list of games. A
 * second after the start, InitItems fills the controls from the current settings and listens to
 * them. From then on a changed platform or bundle is stored in the manager, which is started
 * again, while a changed banner option closes and reloads the banner. The remaining methods are
 * registered by name, and try out the list, the interstitial, the tip and the e-mail link.
 */
#include "promotion/demo/PromotSystemDemo.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Links.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "services/banner/SDKBannerAdComponent.h"
#include "services/hub/SDKManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"

namespace kerbside {
namespace {

using Self = PromotSystemDemo;

// Logs the missing list here, so callers need only return on null.
Ref<PromotMoreGamesList> RequireList() {
    const Ref<PromotMoreGamesList> list = PromotMoreGamesList::Instance();
    if (!list) Log::Error("Null Promot MoreGames List");
    return list;
}

}  // namespace

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("platform", &Self::platform)
        .Field("bundleDrowDown", &Self::bundleDrowDown)
        .Field("bundleInput", &Self::bundleInput)
        .Field("CullInstallFlagToggle", &Self::CullInstallFlagToggle)
        .Field("bannerType", &Self::bannerType)
        .Field("bannerPosition", &Self::bannerPosition)
        .Field("bannerAdItem", &Self::bannerAdItem)
        .Field("startHead", &Self::startHead)
        .Field("targetEmail", &Self::targetEmail)
        .Method("AddBundle", &Self::AddBundle)
        .Method("Init", &Self::Init)
        .Method("ChangeBundle", &Self::ChangeBundle)
        .Method("CheckReload", &Self::CheckReload)
        .Method("HideBannerAd", &Self::HideBannerAd)
        .Method("ShowBannerAd", &Self::ShowBannerAd)
        .Method("MoreGamesList_InitWithCheckTimeout", &Self::MoreGamesList_InitWithCheckTimeout)
        .Method("MoreGameList_ShowAndCheck", &Self::MoreGameList_ShowAndCheck)
        .Method("MoreGameList_ShowWithDelay", &Self::MoreGameList_ShowWithDelay)
        .Method("ShowInterstitialAds", &Self::ShowInterstitialAds)
        .Method("ShowTip", &Self::ShowTip)
        .Method("SendEmail", &Self::SendEmail);
}

void Self::OnStart() {
    manager = PromotSystemManagers::Instance();
    startTime = Time::Now();
    // The controls are filled from the manager a second later, not at once, so `manager` must be
    // set before this call.
    tween::DelayedCall(this, 1, [this] { InitItems(); });
}

void Self::InitItems() {
    // Sets up one drop-down, or skips it if the panel has none. The choice is set before
    // listening, so that filling the box does not count as a change made by the user.
    const auto offer = [this](Ref<DropDownItem> box, const auto& selected, auto onChange) {
        if (!box) return;
        box->Init(selected);
        box->ValueChangeEvent.Listen(
            this, [this, onChange](Ref<DropDownItem> evt) { std::invoke(onChange, *this, *evt); });
    };
    offer(platform, manager->platform(), &Self::ChangePlatform);
    // ChangeBundle takes a string rather than the drop-down, so a lambda adapts it; std::invoke
    // calls this and the member functions alike.
    offer(bundleDrowDown, manager->bundle(),
          [](Self& panel, const DropDownItem& evt) { panel.ChangeBundle(evt.Value()); });
    // The two banner handlers use bannerAdItem unchecked. They may, because they are connected
    // here, where it is known to exist.
    if (bannerAdItem) {
        offer(bannerType, bannerAdItem->ShowOption.Size, &Self::ChangeBannerType);
        offer(bannerPosition, bannerAdItem->ShowOption.Position, &Self::ChangeBannerPosition);
    }
    if (CullInstallFlagToggle) {
        CullInstallFlagToggle->SetOn(manager->cullInstalledGames());
        CullInstallFlagToggle->onChanged.Listen(
            this, [this](bool cull) { manager->SetCullInstallFlag(cull); });
    }
}

// Adds the typed bundle to the choices without making duplicates: with a and b listed, typing b
// leaves the list as it is, and typing c gives a, b, c. The manager is not touched here.
void Self::AddBundle() {
    if (!bundleInput || !bundleDrowDown) return;
    DropDownItem::Items bundles = bundleDrowDown->itemList;
    if (std::ranges::count(bundles, bundleInput->text) == 0) bundles.push_back(bundleInput->text);
    bundleDrowDown->Init(bundles);
}

void Self::Init() {
    manager->Init(true);
}

void Self::ChangePlatform(const DropDownItem& evt) {
    // The setting must be stored before Init, so that the new start works with it.
    manager->SetPlatform(evt.GetEnumValue<PromotPlatformType>());
    Init();
}

void Self::ChangeBundle(const std::string& bundle) {
    manager->SetBundle(bundle);
    Init();
}

void Self::ChangeBannerType(const DropDownItem& evt) {
    // The option field itself is handed over to receive the value; the banner is reloaded only if
    // that succeeds.
    if (evt.TryGetEnumValue(bannerAdItem->ShowOption.Size)) CheckReload();
}

void Self::ChangeBannerPosition(const DropDownItem& evt) {
    if (evt.TryGetEnumValue(bannerAdItem->ShowOption.Position)) CheckReload();
}

void Self::CheckReload() {
    HideBannerAd();
    ShowBannerAd();
}

void Self::HideBannerAd() {
    if (bannerAdItem) bannerAdItem->CloseBanner();
}

void Self::ShowBannerAd() {
    if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void Self::MoreGamesList_InitWithCheckTimeout() {
    const Ref<PromotMoreGamesList> list = RequireList();
    if (!list) return;
    Log::Error("MoreGamesList_InitWithCheckTimeout");
    list->InitWithCheckTimeout();
}

void Self::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    const Ref<PromotMoreGamesList> list = RequireList();
    if (!list) return;
    Log::Error("MoreGameList_ShowAndCheck,  forceTimeOut{}", ToText(forceTimeOut));
    const std::string header = "Show MoreGameList With forceTimeOut:" + ToText(forceTimeOut);
    // The list keeps both callbacks until it closes, long after this call may have returned. They
    // therefore hold a copy of the header, and use the static ShowTip rather than this panel.
    list->ShowAndCheck([header] { ShowTip(header + " Success"); },
                       [header] { ShowTip(header + " Fail"); }, forceTimeOut);
}

// The order matters: the first call starts the time-out and marks the list as not asked for, and
// the second makes the request. With the default of 10 seconds, the list appears as soon as it is
// ready within that time, or else the Fail tip does.
void Self::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void Self::ShowInterstitialAds() {
    SDKManager::Instance()->ShowInterstitialAds(
        SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void Self::ShowTip(const std::string& info) {
    MessageBox::ShowTip(info, "OK", [] { MessageBox::Instance()->CloseMessageBox(); });
}

void Self::SendEmail() {
    if (!startHead || !targetEmail) return;
    const std::string link = startHead->text + targetEmail->text;
    // The time logged is that since OnStart.
    Log::Info("SendEmail:{} --> Time {:.2f}", link, Time::Now() - startTime);
    Links::Open(link);
}

}  // namespace kerbside
