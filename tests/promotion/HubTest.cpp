/*
 * Sets the placeholder network's supply, connects the hub, and then looks at which side's banner
 * or interstitial is used. The supply is set on the shared template, so it must be chosen before
 * Connect.
 */
#include "engine/ads/PlaceholderAds.h"
#include "promotion/PromotionTest.h"
#include "services/hub/SDKManager.h"

namespace kerbside {
namespace {

using Supply = PlaceholderAds::Supply;

/// How the service hub shares the screen between the advertising network and the house.
class Hub : public PromotionTest {
protected:
    static Ref<PlaceholderAds> Network() {
        return Template("Ads/Placeholders").Get<PlaceholderAds>();
    }

    /// Which banners are on the screen a little later.
    std::string Banners() {
        Play(1s);
        return std::string(FindObject("AdBanner") ? "network" : "") +
               (PromotSystemManagers::IsInShowingBanner() ? "house" : "");
    }
};

TEST_F(Hub, TheHouseBannerFillsInUntilTheNetworksHasLoaded) {
    Network()->banners = Supply::Fill;
    Network()->loadTime = 5;
    Connect();
    Spawn("components: {SDKBannerAdComponent: {ShowOption: {Position: BOTTOM}}}");
    EXPECT_EQ(Banners(), "house");
    // The position asked of the hub is passed on to the house banner.
    EXPECT_EQ(PromotSystemManagers::preBannerShowOptions->Position, PromotBannerPosition::Botton);
    Play(5s);
    EXPECT_EQ(Banners(), "network");
}

TEST_F(Hub, AForcedHouseBannerGivesWayToLocksAndToTheEndOfPromotion) {
    Network()->banners = Supply::Fill;
    Connect();
    const std::string forcing =
        "components: {SDKBannerAdComponent: {promotBannerOption: ForcePromotBanner}}";
    Spawn(forcing);
    EXPECT_EQ(Banners(), "house");
    // A second component forcing the same banner must not disturb the one already showing.
    Spawn(forcing);
    EXPECT_EQ(Banners(), "house");

    // The panel locks banners while it is active and releases them when switched off, after which
    // the house banner returns.
    const auto panel =
        Spawn("components: {BannerToggler: {autoLockBanner: true, autoUnLockBanner: true}}");
    EXPECT_EQ(Banners(), "");
    panel->SetActive(false);
    EXPECT_EQ(Banners(), "house");

    // With promotion off, forcing has no effect, and the network's banner takes the place.
    Manager()->SetEnablePromot(false);
    EXPECT_EQ(Banners(), "network");
}

TEST_F(Hub, HouseInterstitialsStandInForTheNetworksAndForEachOther) {
    using enum SDKManager::InterstitialAdsType;
    Network()->interstitials = Supply::NoFill;
    Connect();
    const Ref<SDKManager> hub = SDKManager::Instance();
    // Asking for two seconds gives the house items time to load and the network time to report
    // that it has none.
    Play(2s, [&] { hub->DetectTargetAdType(InterstitialAd); });

    int fullScreen = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const auto kind = hub->DetectTargetAdType(InterstitialAd);
        ASSERT_NE(kind, InterstitialAd);
        fullScreen += kind == FullScreenInterstitialHouseAd;
    }
    // The full-screen kind should win about 51 draws in 100. Over 1000 draws the standard
    // deviation is about 16, so a margin of 50 is some three deviations wide.
    EXPECT_NEAR(fullScreen, 510, 50);

    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "", true);
    Play(0.5s);
    EXPECT_TRUE(Manager()->InShowingInterstitalTypePromotItem());
}

}  // namespace

}  // namespace kerbside
