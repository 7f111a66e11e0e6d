/*
 * Offers an unlock for coins or for a watched ad and reports success through a callback.
 * SetUnlockData stores the price and the callback, then shows the parts that suit the unlock type.
 * Both button handlers note the click before they try to spend coins or show an ad. The two ways
 * meet in UnlockSuccess, which the ad reaches through OnRewardAdCompleted. The static helpers test
 * unlock types and switch objects and buttons that may be null.
 */
#include "frontend/unlock/UnlockTypePanel.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/coins/Purse.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace kerbside {

void UnlockTypePanel::Describe(TypeInfo<UnlockTypePanel>& type) {
    using Self = UnlockTypePanel;
    type.Base<SDKComponent>()
        .Field("showDubugLog", &Self::showDubugLog)
        .Field("analyticsKeyWord", &Self::analyticsKeyWord)
        .Field("coin", &Self::coin)
        .Field("successAdditionAction", &Self::successAdditionAction)
        .Field("unlockTypesRoot", &Self::unlockTypesRoot)
        .Field("unlockTypeMaskRoot", &Self::unlockTypeMaskRoot)
        .Field("coinUnlockRoot", &Self::coinUnlockRoot)
        .Field("coinUnlockMaskRoot", &Self::coinUnlockMaskRoot)
        .Field("watchUnlockRoot", &Self::watchUnlockRoot)
        .Field("watchUnlockMaskRoot", &Self::watchUnlockMaskRoot)
        .Field("coinPriceText", &Self::coinPriceText)
        .Method("UpdatePriceTexts", &Self::UpdatePriceTexts)
        .Method("SetUnlockAnalyticsAction",
                Overload<const std::string&>(&Self::SetUnlockAnalyticsAction))
        .Method("UnLockByCashBuy", &Self::UnLockByCashBuy)
        .Method("UnLockByWatchAd", &Self::UnLockByWatchAd)
        .Method("UnlockSuccess", &Self::UnlockSuccess)
        .Method("ShowNoAdDialog", &Self::ShowNoAdDialog);
}

void UnlockTypePanel::SetUnlockData(const TypeKey& unlcokType, bool availableFlag, int price,
                                    Action unlockSuccessCallback) {
    // The price goes in before SetUnlockType, which writes it into the price text.
    coin = price;
    SetUnlockSuccessCallback(std::move(unlockSuccessCallback));
    SetUnlockType(unlcokType, availableFlag);
}

void UnlockTypePanel::SetUnlockType(const TypeKey& unlockType, bool availableFlag) {
    // A way that is allowed and available shows its root, one that is allowed but unavailable
    // shows its mask, and one that is not allowed shows neither.
    const auto show = [&](Ref<SceneObject> root, Ref<SceneObject> mask, bool allowed) {
        ToggleOjectActive(root, allowed && availableFlag);
        ToggleOjectActive(mask, allowed && !availableFlag);
    };
    const bool forCoins = CoinUnlockAvailable(unlockType);
    // Uses the stored price, so a caller that skips SetUnlockData must have set `coin` already.
    if (forCoins) UpdateCoinPriceText();
    show(unlockTypesRoot, unlockTypeMaskRoot, true);
    show(coinUnlockRoot, coinUnlockMaskRoot, forCoins);
    show(watchUnlockRoot, watchUnlockMaskRoot, WatchUnlockAvailable(unlockType));
}

void UnlockTypePanel::SetUnlockSuccessCallback(Action unlockSuccessCallback) {
    // Replaces the earlier callback; the panel holds one at a time.
    successCallback = std::move(unlockSuccessCallback);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (coinPriceText)
        coinPriceText->text = ExtensityMethod::ToSeparatedNumber(ToText(coin), 3, ",");
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    // An empty keyword switches the events off, because InvokeAction skips empty actions.
    if (keyword.empty()) {
        SetUnlockAnalyticsAction({}, {}, {}, {});
        return;
    }
    // The inner lambda reads analyticsKeyWord when it runs, so it picks up a later change of the
    // field. It keeps `way` as a bare pointer, which must outlive it, as the string literals
    // passed below do.
    const auto click = [this](const char* way) {
        return [this, way] { AnalyticsEvent::LogUnlockItemClickEvent(analyticsKeyWord, "", way); };
    };
    const auto success = [this](const char* way) {
        return
            [this, way] { AnalyticsEvent::LogUnlockItemSuccessEvent(analyticsKeyWord, "", way); };
    };
    SetUnlockAnalyticsAction(click("ByCoins"), success("ByCoins"), click("ByWatch Ad"),
                             success("ByWatch Ad"));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(Action coinClickAction, Action coinSuccessAction,
                                               Action watchClickAdAction,
                                               Action watchSuccessAdAction) {
    // All four are replaced together, so an argument left empty clears the action set before.
    coinClickAnalyticsAction = std::move(coinClickAction);
    coinSuccessAnalyticsAction = std::move(coinSuccessAction);
    watchAdClickAnalyticsAction = std::move(watchClickAdAction);
    watchAdSuccessAnalyticsAction = std::move(watchSuccessAdAction);
}

void UnlockTypePanel::UnLockByCashBuy() {
    NoteClick("UnLockByCashBuy", coinClickAnalyticsAction);
    // If the coins cannot be spent, neither the success event nor the unlock follows.
    if (!TrySpendCoins(coin)) return;
    // Comes before UnlockSuccess, whose callback may set the panel up for another record.
    InvokeAction(coinSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    NoteClick("UnLockByWatchAd", watchAdClickAnalyticsAction);
    const Ref<SDKManager> hub = SDKManager::Instance();
    // Nothing is unlocked here; that waits for OnRewardAdCompleted.
    hub->IsRewardAdReady() ? hub->WatchRewardAd(this) : ShowNoAdDialog();
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog) {
        Log::Error("{} Unlock Type Panel Unlock Success :{} --> Time :{}", Name(),
                   GetActionInfo(successCallback), static_cast<float>(Time::Now()));
    }
    // A copy, because the callback usually hands the panel its record and callback anew.
    if (const Action callback = successCallback) {
        callback();
    } else {
        Log::Error("Success Callback is null");
    }
    // The callback has run by now, so a standard exception from this extra action is logged and
    // goes no further.
    try {
        InvokeAction(successAdditionAction);
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", Path(), error.what());
    }
}

void UnlockTypePanel::ShowNoAdDialog() {
    InfoWindowsCtrl::AddInfo(GetObject(), InfoWindowsCtrl::notAdCheckinternet);
}

void UnlockTypePanel::OnRewardAdCompleted() {
    InvokeAction(watchAdSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::NoteClick(std::string_view way, const Action& analytics) const {
    if (showDubugLog) Log::Info("{} : {}", way, static_cast<float>(Time::Now()));
    // A standard exception from the analytics must not stop the purchase or the ad that follows.
    try {
        InvokeAction(analytics);
    } catch (const std::exception& error) {
        Log::Error("Invoke Click Action Error:{}", error.what());
    }
}

bool UnlockTypePanel::UnlockTypeAvailable(const TypeKey& unlockType,
                                          GDEUnlockTypeDataKeys targetType) {
    // An empty key allows each way. Otherwise the name only has to occur somewhere in the key, so
    // a key that contains the names of both ways allows both.
    return unlockType.key.empty() || Contains(unlockType.key, EnumName(targetType));
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const TypeKey& unlockType,
                                              GDEUnlockTypeDataKeys targetType) {
    // The whole key must match, so neither an empty key nor one that names two ways passes.
    return unlockType.key == EnumName(targetType);
}

bool UnlockTypePanel::CoinUnlockAvailable(const TypeKey& unlockType) {
    return UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Coin);
}

bool UnlockTypePanel::WatchUnlockAvailable(const TypeKey& unlockType) {
    return UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::WatchAd);
}

bool UnlockTypePanel::OnlyCoinUnlockAvailable(const TypeKey& unlockType) {
    return OnlyUnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Coin);
}

bool UnlockTypePanel::OnlyWatchUnlockAvailable(const TypeKey& unlockType) {
    return OnlyUnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::WatchAd);
}

void UnlockTypePanel::ToggleOjectActive(Ref<SceneMember> obj, bool flag) {
    // A null reference is skipped, so a panel may leave parts unassigned. An object already in the
    // wanted state is left alone, which saves a needless SetActive.
    if (obj && obj->GetObject().IsActive() != flag) obj->GetObject().SetActive(flag);
}

void UnlockTypePanel::ToggleOjectActive(bool flag, std::initializer_list<Ref<SceneMember>> objs) {
    for (const Ref<SceneMember>& obj : objs) ToggleOjectActive(obj, flag);
}

void UnlockTypePanel::ToggleButtonInteractable(Ref<Button> btn, bool flag) {
    if (btn) btn->interactable = flag;
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<Ref<Button>>& list, bool flag) {
    // Null entries are skipped one by one, and an empty list changes nothing.
    for (const Ref<Button>& btn : list) ToggleButtonInteractable(btn, flag);
}

void UnlockTypePanel::InvokeAction(const Action& action) {
    // An empty action counts as nothing to do, so callers need no check of their own.
    if (action) action();
}

Asset<Sprite> UnlockTypePanel::GetIcon(const std::string& iconPath) {
    return Resources::Load<Sprite>(iconPath);
}

std::string UnlockTypePanel::DescribeCallable(const std::type_info& callable) {
    // A function object does not tell whose it is.
    return fmt::format(" -> null target --> {} -- ", Type::NameOf(callable));
}

}  // namespace kerbside
