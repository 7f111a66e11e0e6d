/*
 * Opens the pages outside the game: more games, the publisher, social sites and the rating page.
 * Each choice tries what the promotion server supplied first and falls back on the hub's
 * publisherInfos or appInfos. These two references may be missing, in which case Require logs it
 * and the action is dropped.
 */
#include "engine/base/Log.h"
#include "engine/scene/Type.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKManager.h"
#include "services/links/AppInfos.h"
#include "services/links/PublisherInfos.h"

namespace kerbside {
namespace {

/// None while promotion is off.
Ref<PromotSystemManagers> EnabledPromotion() {
    // Null both when the manager is missing and when it is switched off, so callers need one test
    // for the two.
    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    return promotion && promotion->enablePromot() ? promotion : nullptr;
}

bool HasGameList() {
    return EnabledPromotion() && EnabledPromotion()->hasLoadPromotGameList();
}

bool HasServersPublisherPage() {
    return EnabledPromotion() && !EnabledPromotion()->promotFlag.account_url.empty();
}

// Unlike the publisher page, this address counts even while promotion is off. Empty means that
// there is none.
std::string ServersGamePage() {
    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    return promotion ? promotion->promotFlag.game_url : "";
}

// The template parameter supplies the type's name for the log, so one check serves both kinds of
// infos.
template <class Infos>
bool Require(Ref<Infos> infos) {
    if (!infos) Log::Error("The service hub has no {}", Type::NameOf(typeid(Infos)));
    return static_cast<bool>(infos);
}

}  // namespace

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    // The full-screen list has its own readiness; the window with tabs needs only the loaded game
    // list.
    if (dialogType != MoreGameDialogType::SplashMoreGameList) return HasGameList();
    return PromotMoreGamesList::Instance()->readyToShow();
}

bool SDKManager::HasMoreGames() const {
    // These are the three places OpenMoreGames can lead to. The reference is tested directly
    // rather than through Require, since having no publisher page is a plain answer here and not
    // an error to log.
    return HasGameList() || HasServersPublisherPage() ||
           (publisherInfos && !publisherInfos->PublisherPage().empty());
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                               const std::string& keyWrod) {
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    // The flag wins over a loaded list, and without a list the publisher's page takes its place
    // whatever dialogType says.
    if (publisherPageFlag || !HasGameList()) {
        GoToPublisherPage();
    } else {
        OpenGameList(dialogType);
    }
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
    Log::Info("OpenGameList");
    // Being public, this can be called without OpenMoreGames and its test, so it checks again that
    // promotion is on.
    if (!EnabledPromotion()) return;
    if (moreGameDialogType == MoreGameDialogType::SplashMoreGameList) {
        PromotMoreGamesList::Instance()->ShowAndCheck({}, Guarded([this] { GoToPublisherPage(); }),
                                                      false);
    } else {
        EnabledPromotion()->OpenPromotMoreGames(false);
    }
}

void SDKManager::GoToPublisherPage() {
    if (HasServersPublisherPage()) {
        // The same call opens the game window when given false, as in OpenGameList.
        EnabledPromotion()->OpenPromotMoreGames(true);
    } else if (Require(publisherInfos)) {
        publisherInfos->GoToPublisherPage();
    }
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (Require(publisherInfos)) publisherInfos->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (Require(publisherInfos)) publisherInfos->OpenFacebookWebsite();
}

void SDKManager::ShowGameRatePage() {
    if (!ServersGamePage().empty()) {
        // Turns off further rating requests before the player leaves for the page. If appInfos is
        // missing this only logs, and the page still opens.
        DisableRateme();
        // A non-empty address can only have come from an existing manager, so Instance is not
        // tested again.
        PromotSystemManagers::Instance()->OpenGameMarketPage();
    } else if (Require(appInfos)) {
        appInfos->ShowGameRatePage();
    }
}

std::string SDKManager::GetGameMarketUrl() const {
    const std::string page = ServersGamePage();
    // Require runs only when the server gave no address, so a missing appInfos is not logged
    // needlessly. With neither source the result is an empty string.
    return page.empty() && Require(appInfos) ? appInfos->GetGameMarketUrl() : page;
}

bool SDKManager::IsRatemeDisabled() const {
    // With nowhere to remember a refusal, it is better not to ask.
    return !Require(appInfos) || appInfos->IsRatemeDisabled();
}

void SDKManager::DisableRateme() {
    if (Require(appInfos)) appInfos->SetRatemeDisabled(true);
}

void SDKManager::ResetRateme() {
    if (Require(appInfos)) appInfos->ResetRateme();
}

}  // namespace kerbside
