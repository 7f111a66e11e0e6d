/*
 * Runs one shared panel that offers an item and reports the player's choice. AddInfo stores a
 * target and two method names; OnBuy or a completed video passes the matching name to Answer,
 * which sends it to the target and closes the panel.
 */
#include "services/ads/WatchAdToUnlockItem.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/tweens/UITween.h"

namespace kerbside {
namespace {

constexpr const char* tweenName = "WatchAdToUnlockItem";

}  // namespace

void WatchAdToUnlockItem::Describe(TypeInfo<WatchAdToUnlockItem>& type) {
    type.Base<RewardButton>()
        .Field("itembuyText", &WatchAdToUnlockItem::itembuyText)
        .Field("buttonimage", &WatchAdToUnlockItem::buttonimage)
        .Field("noad", &WatchAdToUnlockItem::noad)
        .Field("havead", &WatchAdToUnlockItem::havead)
        .Method("OnBuy", &WatchAdToUnlockItem::OnBuy)
        .Method("OnWatchAd", &WatchAdToUnlockItem::OnWatchAd)
        .Method("Close", &WatchAdToUnlockItem::Close)
        .Method("CloseInfo", &WatchAdToUnlockItem::CloseInfo);
}

void WatchAdToUnlockItem::AddInfo(Ref<SceneObject> target, const std::string&,
                                  const std::string& itemtext, const std::string& buyFunction,
                                  const std::string& watchadFunction) {
    // The first call looks the panel up and keeps it in sington; later calls bring it back with
    // the tween that Close hides it by.
    if (sington) {
        UITween::ShowTween(tweenName);
    } else {
        sington = FindComponent<WatchAdToUnlockItem>();
    }
    if (!sington) return Log::Error("The scene has no panel to offer an item on");

    sington->GetTransform().SetLocalScale(Vec3(1));
    RectOf(*sington).SetAnchoredPosition({0, 0});
    if (sington->itembuyText) sington->itembuyText->text = itemtext;
    // A new offer replaces the one before, so an answer goes to the latest target only.
    sington->messTarget = target;
    sington->buyFunction = buyFunction;
    sington->watchadFunction = watchadFunction;
}

void WatchAdToUnlockItem::CloseInfo() {
    if (sington) sington->Close();
}

void WatchAdToUnlockItem::OnFrame() {
    if (buttonimage) buttonimage->sprite = IsVideoReady() ? havead : noad;
}

void WatchAdToUnlockItem::OnWatchAd() {
    // An empty name means that the offer has no video answer, and the click does nothing.
    if (watchadFunction.empty()) return;
    // Readiness is asked again at the click, whatever the picture showed last.
    if (IsVideoReady()) {
        OnWatchVideo();
    } else {
        OnNoAD();
    }
}

void WatchAdToUnlockItem::Close() {
    UITween::SetTweenHide(tweenName);
}

// The message goes out before the panel closes. Without a target the panel just closes.
void WatchAdToUnlockItem::Answer(const std::string& method) {
    if (messTarget) messTarget->SendMessage(method);
    Close();
}

}  // namespace kerbside
