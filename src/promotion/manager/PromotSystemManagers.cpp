/*
 * Runs the manager's life cycle: finding or creating the one instance, starting it, resetting it
 * and culling installed games. Starting leads to a full `Init`, which clears the state and asks
 * the server for its switch; a partial `Init` goes straight to the game list. Each frame watches
 * for a change of scene, which triggers the cull, and drives the timer for ready lists. If the
 * cull leaves no games, it ends in a partial `Init`. Resetting and culling both go through
 * `ShowableLists`, so the lists that views draw from stay in step.
 */
#include "promotion/manager/PromotSystemManagers.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/net/Device.h"
#include "engine/scene/TypeInfo.h"
#include "promotion/PromotDebug.h"
#include "promotion/protocol/ServerConnector.h"
#include "promotion/resources/PromotCache.h"
#include "promotion/store/PromotPlatForm.h"

namespace kerbside {

// `ShowBannerAd` has two overloads, so `Overload<>` selects the one without parameters. A member
// pointer carries no default argument, which is why `Init` is given its `true` here.
void PromotSystemManagers::Describe(TypeInfo<PromotSystemManagers>& type) {
    using Self = PromotSystemManagers;
    type.Field("addressHeader", &Self::addressHeader)
        .Field("addressIP", &Self::addressIP)
        .Field("port", &Self::port)
        .Field("appKey", &Self::appKey)
        .Field("appSecretId", &Self::appSecretId)
        .Field("bundle", &Self::_bundle)
        .Field("platform", &Self::_platform)
        .Field("cullInstalledGames", &Self::_cullInstalledGames)
        .Field("debugFlag", &Self::debugFlag)
        .Field("simulateInstallInEditor", &Self::simulateInstallInEditor)
        .Field("promotListResourceTypes", &Self::promotListResourceTypes)
        .Field("promotInterstitialResourceTypes", &Self::promotInterstitialResourceTypes)
        .Field("promotFullScreenInterstitialResourceTypes",
               &Self::promotFullScreenInterstitialResourceTypes)
        .Field("promotVideoResourceTypes", &Self::promotVideoResourceTypes)
        .Field("maxVideoCacheResourceCount", &Self::maxVideoCacheResourceCount)
        .Field("maxImageCacheResourceCount", &Self::maxImageCacheResourceCount)
        .Field("preLoadPromotInterstitialResourceCount",
               &Self::preLoadPromotInterstitialResourceCount)
        .Field("maxResourceLoading", &Self::maxResourceLoading)
        .Field("failReconnectDelay", &Self::failReconnectDelay)
        .Field("maxExpiresResourceUrlCount", &Self::maxExpiresResourceUrlCount)
        .Field("expireErrorCode", &Self::expireErrorCode)
        .Field("expireErrorKeyWord", &Self::expireErrorKeyWord)
        .Field("autoFreshResourceTypeTimeInterval", &Self::autoFreshResourceTypeTimeInterval)
        .Field("minSendEventOffsetTime", &Self::minSendEventOffsetTime)
        .Property("enablePromot", &Self::enablePromot)
        .Property("promotGamesCount", &Self::promotGamesCount)
        .Property("InShowingPromotMoregames", &Self::InShowingPromotMoregames)
        .Property("InShowingInterstitalTypePromotItem", &Self::InShowingInterstitalTypePromotItem)
        .Method("Init", &Self::Init, true)
        .Method("SetDebug", &Self::SetDebug)
        .Method("SetCullInstallFlag", &Self::SetCullInstallFlag)
        .Method("ClampCacheResourceCount", &Self::ClampCacheResourceCount)
        .Method("CheckAndRemoveInstallGames", &Self::CheckAndRemoveInstallGames)
        .Method("ShowInterstitialAds", &Self::ShowInterstitialAds)
        .Method("ShowFullScreenInterstitialAds", &Self::ShowFullScreenInterstitialAds)
        .Method("OpenPromotMoreGames", &Self::OpenPromotMoreGames)
        .Method("OpenGameMarketPage", &Self::OpenGameMarketPage)
        .Method("ShowBannerAd", Overload<>(&Self::ShowBannerAd))
        .Method("HideBannerAd", &Self::HideBannerAd)
        .Method("DestroyBannerAd", &Self::DestroyBannerAd)
        .Method("SendClickEventToServer", &Self::SendClickEventToServer)
        .Method("SendDisplayedEventToServer", &Self::SendDisplayedEventToServer);
}

Ref<PromotSystemManagers> PromotSystemManagers::Instance() {
    if (_instance) return _instance;
    _instance = FindComponent<PromotSystemManagers>();
    // The exchange stands first so that the flag is set even when the search found an instance. If
    // that instance is destroyed later in the run, the result is none rather than a second one
    // from the template.
    if (!std::exchange(*hasHadInstance, true) && !_instance) {
        if (const auto object = Instantiate(Template(GetTargetName()))) {
            _instance = object->GetComponent<PromotSystemManagers>();
        }
    }
    RenameInstance();
    return _instance;
}

void PromotSystemManagers::RenameInstance() {
    if (_instance) _instance->GetObject().SetName(GetTargetName());
}

void PromotSystemManagers::OnStart() {
    KeepAcrossScenes(this);
    // Debugging is set before `Init` so that the setting already holds for what `Init` logs.
    SetDebug();
    Init(true);
}

void PromotSystemManagers::OnFrame() {
    if (!_instance) _instance = this;
    // The first frame just records the scene, so the cull begins with the first change after it.
    if (nowLoadScene.empty()) nowLoadScene = Scenes::ActiveName();
    if (nowLoadScene != Scenes::ActiveName()) CheckAndRemoveInstallGames();
    CheckAutoFreshResourceReadyGameList();
}

// The order matters: tasks stop before the state they work on is cleared, and the connector gets
// its settings before anything is requested. Changes to the public address and key fields reach
// the connector here. Events not yet sent are discarded with the batches.
void PromotSystemManagers::Init(bool forceClearAll) {
    StopAllTasks();
    ServerConnector::SetInActioning(false);
    ServerConnector::Configure({addressHeader, addressIP, port, appKey, appSecretId});
    if (forceClearAll) {
        ClampCacheResourceCount();
        // A full reset switches the simulation off, so it has to be turned on after `Init(true)`
        // to have an effect.
        simulateInstallInEditor = false;
        promotFlag = {};
    }
    DestroyViews();
    ClearGames();
    DropDownloads(!forceClearAll);
    DropPendingRequests();
    clicks = {};
    impressions = {};

    // With no server set, the game opens no connection.
    if (ServerConnector::address().empty()) return;
    // A full reset has just cleared the switch and must ask for it first. A partial one still has
    // it and needs just the list.
    forceClearAll ? RequestPromotFlagFromServer() : RequestPromotListFromServer();
}

// The groups in `unSpeicalItemResourceReadyInfoList` survive with empty lists, so a view holding a
// `PromotReadyGroup` still shares it with the manager.
void PromotSystemManagers::ClearGames() {
    for (PromotGames* list : ShowableLists()) list->clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    unPromotGames.clear();
    unPromotGamesCurrentPage = 1;
    // -1 means that the page size isn't known yet; readers raise it to at least 1.
    unPromotGamesPageElementCount = -1;
    uselessPagesInARow = 0;
    hasRetryRequestPromotFlag = false;
    hasRetryRequestPromotList = false;
    requireAutoFreshResourceTypes.clear();
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
}

// A new list that views draw from belongs here, or resets and culls will pass it by. The pointers
// into groups stay valid when the vector of groups grows, since each group lives behind a shared
// pointer.
std::vector<PromotGames*> PromotSystemManagers::ShowableLists() {
    std::vector<PromotGames*> lists{&promotGames,
                                    &promotBannerResourceReadyGames,
                                    &promotInterstitialGames,
                                    &promotInterstitialResourceReadyGames,
                                    &promotFullScreenInterstitialGames,
                                    &promotFullScreenInterstitialResourceReadyGames,
                                    &promotVideoGames,
                                    &promotVideoResourceReadyGames};
    for (const PromotReadyGroup& group : unSpeicalItemResourceReadyInfoList) {
        lists.push_back(&group->resourceReadyGames);
    }
    return lists;
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
    // Recorded before the early returns; otherwise `OnFrame` would see a changed scene and call
    // this again every frame.
    nowLoadScene = Scenes::ActiveName();
    if (!cullInstalledGames()) return;
    if (!hasLoadPromotGameList()) {
        PromotDebug::PrintMessage(
            "CheckAndRemoveInstallGameCount :  enablePromot -> {} -> promotGames count -> {}",
            ToText(enablePromot()), promotGames.size());
        return;
    }

    // The ids are gathered before anything is erased, so every list loses the same games. Asking
    // per list could give different answers, because a simulated check draws a new random number
    // on each call.
    std::vector<std::string> installed;
    for (const PromotGame& game : promotGames) {
        if (IsInstalled(*game)) installed.push_back(game->game_id);
    }
    // The simulation lasts for one cull. Left on, it would take out about a quarter of the
    // remaining games at each scene change.
    simulateInstallInEditor = false;
    for (PromotGames* list : ShowableLists()) {
        std::erase_if(*list, [&](const PromotGame& game) {
            return std::ranges::count(installed, game->game_id) > 0;
        });
    }
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :{}", installed.size());
    // If all three of three games are installed, nothing is left to show, so the list is requested
    // anew while the switch and verified downloads are kept.
    if (promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

bool PromotSystemManagers::IsInstalled(const PromotResponseBodyGameInfo& game) const {
    if (!simulateInstallInEditor) return PromotPlatForm::IsInstalled(game);
    // A draw of 0.1 counts as installed, one of 0.25 or more as not.
    if (Random::Range(0.0f, 1.0f) >= 0.25f) return false;
    PromotDebug::PrintMessage("Simulate {} is Installed", game.name);
    return true;
}

std::string PromotSystemManagers::bundle() const {
    return _bundle.empty() ? Device::PackageName() : _bundle;
}

PromotPlatformType PromotSystemManagers::platform() const {
    // `Unknown` means no store was set, and detection then yields Android.
    return _platform == PromotPlatformType::Unknown ? DetectPromotPlayformType() : _platform;
}

void PromotSystemManagers::SetDebug() {
    PromotDebug::SetDebug(debugFlag);
}

// Just stores the flag, which the next cull reads. Switching it off brings back no game that was
// already removed.
void PromotSystemManagers::SetCullInstallFlag(bool cull) {
    PromotDebug::PrintMessage("Change cullInstalledGames from :{} -> To {}",
                              ToText(_cullInstalledGames), ToText(cull));
    _cullInstalledGames = cull;
}

void PromotSystemManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

}  // namespace kerbside
