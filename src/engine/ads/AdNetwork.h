#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

enum class AdBannerPosition { TOP, BOTTOM };
enum class AdBannerSize { Standard, ScreenWide };

struct AdError {
    int code = 0;
    std::string description;
};

struct AdReward {
    std::string name;
    int amount = 0;
};

/// A source of advertisements. A provider implements it, and raises its events on the main thread,
/// never in the frame of the request.
class AdNetwork : public Component {
public:
    static constexpr const char* videoUnit = "rewardedvideo";
    static constexpr const char* interstitialUnit = "interstitial";
    static constexpr const char* bannerUnit = "banner";

    struct BannerEvents {
        Event<> loaded, clicked, leftApplication;
        Event<> pageOpened, pageClosed;  ///< Of the page that a click leads to.
        Event<const AdError&> loadFailed;
    } banner;

    struct InterstitialEvents {
        Event<> loaded, opened, shown, clicked, rewarded, closed;
        Event<const AdError&> loadFailed, showFailed;
    } interstitial;

    struct VideoEvents {
        Event<bool> readinessChanged;
        Event<> opened, started, ended, closed;
        Event<const AdReward&> clicked, rewarded;
        Event<const AdError&> showFailed;
    } video;

    /// Only the units named here are served. Videos load by themselves from then on.
    virtual void Connect(const std::string& appKey, const std::vector<std::string>& units) = 0;
    virtual void SetUser(const std::string& id) = 0;
    virtual std::string AdvertisingId() const = 0;
    virtual void SetVerbose(bool verbose) = 0;
    /// Logs how the provider is set up.
    virtual void CheckSetUp() const = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool HasVideo() const = 0;
    virtual void ShowVideo() = 0;

    /// The banner appears as soon as it has loaded, unless it is hidden in the meantime.
    virtual void LoadBanner(AdBannerSize size, AdBannerPosition position) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void DropBanner() = 0;
};

}  // namespace kerbside
