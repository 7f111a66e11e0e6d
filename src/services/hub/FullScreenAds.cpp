/*
 * Chooses and shows full-screen advertisements from three sources: the network's interstitial and
 * two house kinds, with the game list and the reward video as further choices.
 * ShowInterstitialAdByCheckAllAdTypes goes through a fixed order and counts what it picks, whereas
 * ShowInterstitialAds starts from a wanted kind and may let DetectTargetAdType replace it. Reward
 * videos report back through a single remembered target.
 */
#include <array>

#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKComponent.h"
#include "services/hub/SDKManager.h"
#include "services/mediation/IronSourceAdsManagers.h"

namespace kerbside {
namespace {

using Kind = SDKManager::InterstitialAdsType;
using enum SDKManager::InterstitialAdsType;

// A draw from Range(0, 100) below this swaps the house kind: 50 swaps, 51 does not.
constexpr int houseSwapsInAHundred = 51;

// Meant for the two house kinds only; both callers rule out InterstitialAd first.
Kind OtherHouseKind(Kind kind) {
    return kind == InterstitialHouseAd ? FullScreenInterstitialHouseAd : InterstitialHouseAd;
}

// A house request tries the other house kind before the network, and a network request tries both
// house kinds after its own.
std::array<Kind, 3> OrderOfPreference(Kind kind) {
    if (kind == InterstitialAd) return {kind, InterstitialHouseAd, FullScreenInterstitialHouseAd};
    return {kind, OtherHouseKind(kind), InterstitialAd};
}

}  // namespace

bool SDKManager::IsInterstitialAdReady() const {
    return IronSourceAdsManagers::IsInterstitialAdReady();
}

bool SDKManager::IsInterstitialHouseAdReady() const {
    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    return promotion && promotion->IsPromotInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    return promotion && promotion->IsPromotFullScreenInterstitialReady();
}

bool SDKManager::IsReady(Kind adType) const {
    if (adType == InterstitialAd) return IsInterstitialAdReady();
    return adType == InterstitialHouseAd ? IsInterstitialHouseAdReady()
                                         : IsFullScreenInterstitialHouseAdReady();
}

// The order is the network's interstitial, the game list unless ignored, the two house kinds, then
// the reward video if allowed. If none is ready, nothing is shown or counted.
void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                     const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    const Ref<SDKManager> hub = Instance();
    if (!hub) return;
    const auto count = [&](const std::string& what) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, what + " popup times {0}");
    };

    if (hub->IsInterstitialAdReady()) {
        count("interstitial");
        // The kind has just been found ready, so detection is turned off; it could otherwise swap
        // one house kind for the other and undo the choice made here.
        hub->ShowInterstitialAds(InterstitialAd, false);
    } else if (!ignoreMoreGameList &&
               CheckMoreGameHadLoadPromot(MoreGameDialogType::SplashMoreGameList)) {
        count("house-ad page");
        PromotMoreGamesList::Instance()->ShowAndCheckRightNow({}, {});
    } else if (hub->IsInterstitialHouseAdReady()) {
        count("house interstitial");
        hub->ShowInterstitialAds(InterstitialHouseAd, false);
    } else if (hub->IsFullScreenInterstitialHouseAdReady()) {
        count("house interstitial");
        // Counted under the same name as the other house kind, so the two cannot be told apart in
        // the figures.
        hub->ShowInterstitialAds(FullScreenInterstitialHouseAd, false);
    } else if (hub->isAdmobInterstitialOpen && allowUseRewardAdForInterstitial &&
               hub->IsRewardAdReady()) {
        // WatchRewardAd does not look at the interstitial switch, which is why the condition above
        // does. The null target means that nobody is rewarded.
        count("reward interstitial");
        hub->WatchRewardAd(nullptr);
    }
}

void SDKManager::ShowInterstitialAds(Kind adType) {
    ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(Kind adType, bool autoDetectAdStateAndChangeType) {
    Log::Info(
        "ShowInterstitialAds : {} --> ad type :{}, interstital Ad State: {}, "
        "autoDetectAdStateAndChangeType:{}, --> Time : {}",
        ToText(isAdmobInterstitialOpen), EnumName(adType), ToText(IsInterstitialAdReady()),
        ToText(autoDetectAdStateAndChangeType), GameClock());
    // The switch covers the house kinds as well as the network's.
    if (!isAdmobInterstitialOpen) return;
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    if (adType == InterstitialAd) return IronSourceAdsManagers::Instance()->ShowInterstitialAds();

    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    // With promotion absent or off, a house request ends here without showing anything.
    if (!promotion || !promotion->enablePromot()) return;
    if (adType == InterstitialHouseAd) {
        promotion->ShowInterstitialAds();
    } else {
        promotion->ShowFullScreenInterstitialAds();
    }
}

// For example, with InterstitialAd wanted and only the full-screen house kind ready, the search
// passes over the first two entries and picks the third. The other house kind is not ready, so no
// draw can swap it. If nothing is ready the source kind comes back unchanged.
Kind SDKManager::DetectTargetAdType(Kind sourceAdType) const {
    // Indexed by the enum's value, so this order must follow InterstitialAdsType. Readiness is
    // read once, so that the choice and the log agree.
    const std::array ready{IsReady(InterstitialHouseAd), IsReady(InterstitialAd),
                           IsReady(FullScreenInterstitialHouseAd)};
    const auto isReady = [&](Kind kind) { return ready[static_cast<size_t>(kind)]; };

    const std::array order = OrderOfPreference(sourceAdType);
    const auto first = std::ranges::find_if(order, isReady);
    Kind kind = first == order.end() ? sourceAdType : *first;
    // The network's kind is never swapped, and a house kind only for one that is ready.
    if (kind != InterstitialAd && Random::Range(0, 100) < houseSwapsInAHundred &&
        isReady(OtherHouseKind(kind))) {
        kind = OtherHouseKind(kind);
    }
    Log::Info(
        "DetectTargetAdType: Ad State {}, {}, {}, SourceType{}, TargetType {} -- -> Time : {}",
        ToText(isReady(InterstitialAd)), ToText(isReady(InterstitialHouseAd)),
        ToText(isReady(FullScreenInterstitialHouseAd)), EnumName(sourceAdType), EnumName(kind),
        GameClock());
    return kind;
}

bool SDKManager::IsRewardAdReady() const {
    return IronSourceAdsManagers::IsRewardAdReady();
}

void SDKManager::WatchRewardAd(Ref<SDKComponent> target) {
    // Set before the video is shown, because completion reads it. A new request overwrites the old
    // target.
    rewardResultMessTarget = target;
    IronSourceAdsManagers::Instance()->ShowRewardAd(Guarded([this] { WatchRewardAdComplete(); }));
}

void SDKManager::WatchRewardAdComplete() {
    if (!rewardResultMessTarget)
        return Log::Error("Null Error rewardResultMessTarget{}", GameClock());
    rewardResultMessTarget->OnRewardAdCompleted();
}

}  // namespace kerbside
