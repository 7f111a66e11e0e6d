/*
 * Imitates a provider with timed tasks: a fetch waits, sets a flag and raises an event, and a show
 * waits a frame, presents a card and reports how it went. Connect has to come first, as it names
 * the served units and starts the video fetch. Both full-screen units go through Present, which
 * lets one card open at a time. The banner is a strip that shows only while it is both loaded and
 * wanted.
 */
#include "engine/ads/PlaceholderAds.h"

#include "engine/ads/AdCard.h"
#include "engine/base/Calendar.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

const AdError nothingOnOffer{1, "Nothing is on offer"};
const AdError notLoaded{2, "Nothing has been loaded"};
const AdError setToFail{3, "The unit is set to fail"};

}  // namespace

void PlaceholderAds::Describe(TypeInfo<PlaceholderAds>& type) {
    type.Field("interstitials", &PlaceholderAds::interstitials)
        .Field("videos", &PlaceholderAds::videos)
        .Field("banners", &PlaceholderAds::banners)
        .Field("loadTime", &PlaceholderAds::loadTime)
        .Field("failTime", &PlaceholderAds::failTime)
        .Field("tips", &PlaceholderAds::tips)
        .Field("pictures", &PlaceholderAds::pictures)
        .Field("interstitialCard", &PlaceholderAds::interstitialCard)
        .Field("videoCard", &PlaceholderAds::videoCard)
        .Field("bannerStrip", &PlaceholderAds::bannerStrip)
        .Field("bannerTip", &PlaceholderAds::bannerTip)
        .Field("bannerSize", &PlaceholderAds::bannerSize)
        .Method("TapBanner", &PlaceholderAds::TapBanner);
}

void PlaceholderAds::Connect(const std::string&, const std::vector<std::string>& units) {
    servedUnits = units;
    // Each run begins at another tip, without a draw from the game's random source.
    shownCount = static_cast<size_t>(Calendar::UnixSeconds());
    if (Serves(videoUnit) && videos != Supply::NoFill) StartTask(FetchVideo());
}

void PlaceholderAds::CheckSetUp() const {
    Log::Info("Placeholder advertisements serve [{}]; interstitials {}, videos {}, banners {}",
              Join(servedUnits, ", "), EnumName(interstitials), EnumName(videos),
              EnumName(banners));
}

bool PlaceholderAds::Serves(std::string_view unit) const {
    return std::ranges::find(servedUnits, unit) != servedUnits.end();
}

void PlaceholderAds::Trace(std::string_view what) const {
    if (verbose) Log::Info("Placeholder advertisements: {}", what);
}

// Raises the count before using it, so a count of 12 with 5 tips gives tip 13 % 5 = 3.
const std::string& PlaceholderAds::NextTip() {
    return tips.at(++shownCount % std::max<size_t>(tips.size(), 1));
}

Task PlaceholderAds::Present(Ref<AdCard> card) {
    // Interstitials and videos share the screen, so a card waits here until the one before it has
    // closed.
    co_await Until([] { return !AdCard::Showing(); });
    const std::string& tip = NextTip();
    // Uses the count that NextTip has just raised, so the tip has to be taken first. An empty
    // picture list gives a card without a picture.
    card->Open(tip, pictures.empty() ? nullptr : pictures[shownCount % pictures.size()]);
    co_await Until([&] { return AdCard::Showing() != card; });
}

void PlaceholderAds::LoadInterstitial() {
    // A request is dropped without an event while an interstitial is loaded or on its way.
    if (!hasInterstitial && !interstitialLoad.IsRunning())
        interstitialLoad = StartTask(FetchInterstitial());
}

Task PlaceholderAds::FetchInterstitial() {
    const bool fills = Serves(interstitialUnit) && interstitials != Supply::NoFill;
    co_await RealSeconds(fills ? loadTime : failTime);
    // A listener may ask again at once.
    interstitialLoad = {};
    hasInterstitial = fills;
    if (fills) {
        interstitial.loaded.Raise();
    } else {
        interstitial.loadFailed.Raise(nothingOnOffer);
    }
}

void PlaceholderAds::ShowInterstitial() {
    // The loaded interstitial is used up at the request and not when the card opens. A second call
    // without a new load in between fails with `notLoaded`, and a new load may start while the
    // card is still open.
    StartTask(PlayInterstitial(std::exchange(hasInterstitial, false)));
}

Task PlaceholderAds::PlayInterstitial(bool wasLoaded) {
    // Keeps the promise of AdNetwork that no event is raised in the frame of the request.
    co_await NextFrame();
    if (!wasLoaded || interstitials == Supply::Fail) {
        interstitial.showFailed.Raise(wasLoaded ? setToFail : notLoaded);
        co_return;
    }
    interstitial.opened.Raise();
    interstitial.shown.Raise();
    co_await Present(interstitialCard);
    interstitial.closed.Raise();
}

Task PlaceholderAds::FetchVideo() {
    co_await RealSeconds(loadTime);
    // Showing a video does not clear this, so after one fetch there is a video on offer from then
    // on.
    hasVideo = true;
    video.readinessChanged.Raise(true);
}

void PlaceholderAds::ShowVideo() {
    if (!videoShow.IsRunning()) videoShow = StartTask(PlayVideo());
}

Task PlaceholderAds::PlayVideo() {
    co_await NextFrame();
    if (!hasVideo || videos == Supply::Fail) {
        video.showFailed.Raise(hasVideo ? setToFail : notLoaded);
        co_return;
    }
    video.opened.Raise();
    video.started.Raise();
    co_await Present(videoCard);
    // Cleared before the closing events, so that a listener can ask for the next video from inside
    // one of them.
    videoShow = {};
    // The card keeps its age after closing, until it is opened again. A video closed early raises
    // `closed` but neither `ended` nor `rewarded`.
    if (videoCard->WasWatchedToTheEnd()) {
        video.ended.Raise();
        video.rewarded.Raise({"Reward", 1});
    }
    video.closed.Raise();
}

void PlaceholderAds::LoadBanner(AdBannerSize size, AdBannerPosition position) {
    // Also stops a load still under way, so an earlier request cannot finish into the new layout.
    // It marks the banner as hidden, which is why the wish to see it is set again further down.
    DropBanner();
    const bool wide = size == AdBannerSize::ScreenWide;
    const float edge = position == AdBannerPosition::TOP ? 1 : 0;
    // A wide strip stretches between anchors 0 and 1 with no extra width. A standard one hangs
    // from the middle at `bannerSize.x`, 720 by default. The pivot lies on the same edge, so
    // position 0 keeps the strip inside its parent.
    bannerStrip->SetAnchors({wide ? 0 : 0.5f, edge}, {wide ? 1 : 0.5f, edge});
    bannerStrip->SetPivot({0.5f, edge});
    bannerStrip->SetSizeDelta({wide ? 0 : bannerSize.x, bannerSize.y});
    bannerStrip->SetAnchoredPosition({0, 0});
    isBannerVisible = true;
    bannerLoad = StartTask(FetchBanner());
}

Task PlaceholderAds::FetchBanner() {
    const bool fills = Serves(bannerUnit) && banners == Supply::Fill;
    co_await RealSeconds(fills ? loadTime : failTime);
    if (!fills) {
        banner.loadFailed.Raise(banners == Supply::Fail ? setToFail : nothingOnOffer);
        co_return;
    }
    hasBanner = true;
    bannerTip->text = NextTip();
    // Applies the latest wish: a call made during the load could only record it, as `hasBanner`
    // was still false.
    SetBannerVisible(isBannerVisible);
    banner.loaded.Raise();
}

void PlaceholderAds::SetBannerVisible(bool visible) {
    isBannerVisible = visible;
    if (bannerStrip) bannerStrip->GetObject().SetActive(visible && hasBanner);
}

void PlaceholderAds::DropBanner() {
    bannerLoad.Stop();
    // Cleared before the strip is hidden, and keeps a later SetBannerVisible(true) from bringing
    // back a dropped banner.
    hasBanner = false;
    SetBannerVisible(false);
}

}  // namespace kerbside
