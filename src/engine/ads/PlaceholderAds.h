#pragma once

#include "engine/ads/AdNetwork.h"
#include "engine/base/Resources.h"

namespace kerbside {

class AdCard;
class RectTransform;
class Sprite;
class Text;

/// The built-in provider. It contacts nobody, and fills its slots with cards that carry a tip.
class PlaceholderAds : public AdNetwork {
public:
    enum class Supply {
        Fill,
        NoFill,  ///< Nothing loads.
        Fail,    ///< A full-screen unit loads but cannot be shown; a banner's load is an error.
    };

    Supply interstitials = Supply::Fill;
    Supply videos = Supply::Fill;
    Supply banners = Supply::NoFill;
    float loadTime = 0.2f;  ///< Real seconds.
    float failTime = 10;    ///< Real seconds until a load fails, so that retrying is no flood.

    std::vector<std::string> tips;
    std::vector<Asset<Sprite>> pictures;
    Ref<AdCard> interstitialCard;
    Ref<AdCard> videoCard;
    Ref<RectTransform> bannerStrip;
    Ref<Text> bannerTip;
    Vec2 bannerSize{720, 72};

    static void Describe(TypeInfo<PlaceholderAds>& type);

    void Connect(const std::string& appKey, const std::vector<std::string>& units) override;
    void SetUser(const std::string& id) override { Trace("user " + id); }
    /// Empty, as it follows nobody.
    std::string AdvertisingId() const override { return {}; }
    void SetVerbose(bool value) override { verbose = value; }
    void CheckSetUp() const override;
    void SetPaused(bool paused) override { Trace(paused ? "paused" : "resumed"); }

    void LoadInterstitial() override;
    bool HasInterstitial() const override { return hasInterstitial; }
    void ShowInterstitial() override;

    bool HasVideo() const override { return hasVideo; }
    void ShowVideo() override;

    void LoadBanner(AdBannerSize size, AdBannerPosition position) override;
    void SetBannerVisible(bool visible) override;
    void DropBanner() override;
    void TapBanner() { banner.clicked.Raise(); }

private:
    bool Serves(std::string_view unit) const;
    void Trace(std::string_view what) const;
    const std::string& NextTip();

    Task FetchInterstitial();
    Task FetchVideo();
    Task FetchBanner();
    Task PlayInterstitial(bool wasLoaded);
    Task PlayVideo();
    /// Ends when the card has closed.
    Task Present(Ref<AdCard> card);

    std::vector<std::string> servedUnits;
    bool verbose = false;
    size_t shownCount = 0;
    bool hasInterstitial = false;
    bool hasVideo = false;
    bool hasBanner = false;
    bool isBannerVisible = false;
    TaskHandle interstitialLoad;
    TaskHandle bannerLoad;
    TaskHandle videoShow;
};

}  // namespace kerbside
