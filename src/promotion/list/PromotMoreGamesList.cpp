/*
 * Runs the page of games as a small state machine driven by OnFrame. InitWithCheckTimeout hides
 * the page and starts the clock, and ShowAndCheck stores the callbacks and makes the request.
 * OnFrame then looks for games until they are ready or the time is up, and displays or closes the
 * page. `_readyToShow` decides on closing which callback runs, and whether the page may linger and
 * be destroyed.
 */
#include "promotion/list/PromotMoreGamesList.h"

#include "core/TimeFreezer.h"
#include "engine/base/Time.h"
#include "engine/net/Device.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotItem.h"

namespace kerbside {
namespace {

using Self = PromotMoreGamesList;

// Held per run, not per list, so a list that is made anew does not wait again.
struct StartUpWait {
    float minWaitForInit = 2;  ///< Real seconds left.
};

bool HasGames() {
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    return manager && manager->hasLoadPromotGameList();
}

}  // namespace

void Self::ResourceReadyConfig::Describe(TypeInfo<ResourceReadyConfig>& type) {
    type.Field("gameCount", &ResourceReadyConfig::gameCount)
        .Field("resourceTypes", &ResourceReadyConfig::resourceTypes);
}

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("rootItem", &Self::rootItem)
        .Field("gameTitles", &Self::gameTitles)
        .Field("timeFreezer", &Self::timeFreezer)
        .Field("destroyToClose", &Self::destroyToClose)
        .Field("hideItemDelay", &Self::hideItemDelay)
        .Field("defaultMaxTimeout", &Self::defaultMaxTimeout)
        .Field("requireResourceReady", &Self::requireResourceReady)
        .Field("landscapeResourceReadyConfig", &Self::landscapeResourceReadyConfig)
        .Field("portraitResourceReadyConfig", &Self::portraitResourceReadyConfig)
        .Property("InShowingPromotMoregameList", &Self::InShowingPromotMoregameList)
        .Method("InitWithCheckTimeout", Overload<>(&Self::InitWithCheckTimeout))
        .Method("DisplayGameList", &Self::DisplayGameList)
        .Method("CloseGameList", &Self::CloseGameList);
}

Ref<PromotMoreGamesList> Self::Instance() {
    // Hide clears the pointer when it destroys the list, so the next call makes a new one.
    if (!_instance) {
        PromotItem::CheckAndCreate(_instance);
        RenameInstance();
    }
    return _instance;
}

void Self::RenameInstance() {
    if (_instance) _instance->GetObject().SetName(GetTargetName());
}

void Self::OnStart() {
    for (const Ref<Text>& title : gameTitles) {
        PromotDetailFillItem::FillInfo(title, Device::ProductName());
    }
}

bool Self::readyToShow() {
    // The manager may have started afresh since, which would leave the page empty.
    const bool isStale = _readyToShow && !InShowingPromotMoregameList() && !HasGames();
    // During the start-up wait a list that is not ready is not examined here, and the answer stays
    // false. OnFrame does not hold back in this way.
    if (isStale || (!_readyToShow && !CheckWaitTime())) CheckGameListReadyToShow();
    return _readyToShow;
}

bool Self::InShowingPromotMoregameList() const {
    return GetObject().IsActive() && rootItem && rootItem->IsActive();
}

bool Self::CheckWaitTime() {
    float& left = PerRun<StartUpWait>().minWaitForInit;
    // Zero still counts as waiting: with 0.5 seconds left and frames of 0.5, two more calls return
    // true, and the third finds -0.5 and returns false.
    if (left < 0) return false;
    left -= Time::UnscaledDelta();
    return true;
}

bool Self::CheckGameListReadyToShow() {
    // Once the resources have passed, the cache spares later checks, also for a new list. Losing
    // the games clears it, so the resources are then checked again.
    _readyToShow = HasGames() && (*cachePreReadyToShow || CheckGameResouceReadyCondition());
    *cachePreReadyToShow = _readyToShow;
    return _readyToShow;
}

bool Self::CheckGameResouceReadyCondition() const {
    if (!requireResourceReady) return true;
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    const auto isMet = [&](const ResourceReadyConfig& config) {
        // An entry without a count or types asks for nothing. The count is capped by the games
        // there are: if 5 are required and 3 exist, those 3 must be ready.
        return config.gameCount < 1 || config.resourceTypes.empty() ||
               manager->IsPromotResourceReady(
                   std::min(config.gameCount, manager->promotGamesCount()), config.resourceTypes);
    };
    const bool isPortrait =
        PromotCanvasOrientation::screenOrientation() == ScreenOrientation::Portrait;
    // The manager is tested before isMet can use it. An empty configuration counts as met.
    return manager &&
           std::ranges::all_of(
               isPortrait ? portraitResourceReadyConfig : landscapeResourceReadyConfig, isMet);
}

void Self::InitWithCheckTimeout(float maxTimeoutDuratio) {
    currentMaxTimeout = maxTimeoutDuratio;
    // A time-out of zero or less means no waiting, and WaitUnseen then switches the whole object
    // off.
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0;
    startCheckTime = Time::Real();
    CheckGameListReadyToShow();
    waitForOtherAction = true;
    WaitUnseen();
}

void Self::WaitUnseen() {
    PromotDetailFillItem::SetActive(rootItem, false);
    // While a wait runs, the object stays active with its root hidden, so that OnFrame can go on
    // checking.
    GetObject().SetActive(inCheckShowTimeoutCondition);
}

void Self::ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback) {
    ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false);
}

void Self::ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback) {
    ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true);
}

// A ready list is switched on here and displayed by the next OnFrame. One that is not ready waits
// unseen while the time-out runs; if that is over or forceTimeOut is set, CloseGameList reports
// the failure before this returns.
void Self::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback,
                        bool forceTimeOut) {
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    if (hiding.IsActive()) {
        // The list that is still closing would take this request with it, unanswered.
        hiding.Kill();
        PromotDetailFillItem::SetActive(rootItem, false);
    }

    const bool isReady = readyToShow();
    waitForOtherAction = false;
    if (isReady || forceTimeOut) inCheckShowTimeoutCondition = false;
    if (isReady) return GetObject().SetActive(true);
    WaitUnseen();
    if (!inCheckShowTimeoutCondition) CloseGameList();
}

void Self::OnFrame() {
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        // With a start at 100 and a time-out of 10, the wait goes on up to 110 and ends sooner if
        // the games arrive.
        const bool isTimeUp = Time::Real() > startCheckTime + currentMaxTimeout;
        if (!_readyToShow && !isTimeUp) return;
        inCheckShowTimeoutCondition = false;
    }
    // Without a request the list is neither shown nor closed. This also keeps a page that is
    // lingering after its close from being displayed again.
    if (waitForOtherAction) return;
    _readyToShow ? DisplayGameList() : CloseGameList();
}

void Self::DisplayGameList() {
    _readyToShow = true;
    PromotDetailFillItem::SetActive(rootItem, true);
    GetObject().SetActive(true);
}

void Self::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    const Callback callback = _readyToShow ? _showSuccessCallback : _showFailCallback;
    // Both are cleared before either runs, so a second close during the delay reports nothing
    // more.
    _showSuccessCallback = _showFailCallback = nullptr;
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        PromotDebug::LogError(" Close Game List{} Callback Exception : {}",
                              _readyToShow ? " Success" : " Fail ", error.what());
    }
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();

    // A failure has nothing on screen to linger, so it hides at once.
    if (!_readyToShow || hideItemDelay <= 0) return Hide();
    if (!hiding.IsActive()) hiding = tween::DelayedCall(this, hideItemDelay, [this] { Hide(); });
}

void Self::Hide() {
    // The delay serves for one successful close; a list that is kept hides at once from then on.
    if (_readyToShow) hideItemDelay = 0;
    PromotDetailFillItem::SetActive(rootItem, false);
    GetObject().SetActive(false);
    // After a failure the list is kept for another request, even with destroyToClose set.
    if (!destroyToClose || !_readyToShow) return;
    // It lives to the end of the frame, but must take no more requests.
    if (_instance == this) _instance = nullptr;
    Destroy(GetObject());
}

}  // namespace kerbside
