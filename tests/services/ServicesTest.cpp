/*
 * Tests the service layer through its visible traces: lines in the analytics journal, log
 * messages, stored preferences and objects in the scene. Settings on a template are changed before
 * the hub is first asked for, so that copies made from it start with them. Time is simulated, so
 * waits of many seconds stand for ads loading or running, and Restart() separates what is
 * remembered for one run from what is kept on disk.
 */
#include <functional>

#include <fmt/core.h>

#include "engine/ads/AdCard.h"
#include "engine/ads/PlaceholderAds.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/net/Links.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/banner/SDKBannerAdComponent.h"
#include "services/hub/AppVersionAction.h"
#include "services/hub/SDKManager.h"
#include "services/mediation/IronSourceAdsManagers.h"
#include "services/rating/RatemeLevelHandler.h"
#include "support/GameTest.h"
#include "ui/dialogs/MessageBox.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

class Services : public GameTest {
protected:
    static Ref<PlaceholderAds> Supply() {
        return Template("Ads/Placeholders").Get<PlaceholderAds>();
    }

    // Empty as long as the file does not exist.
    std::string Journal() const {
        return files::Read(launch.folders.state / "analytics.jsonl").value_or("");
    }
};

TEST_F(Services, EventNamesAreCleaned) {
    Run(10.1s);
    AnalyticsEvent::LogUnlockItemClickEvent("", "car1", AnalyticsEvent::_byWatchAd);
    // Outer spaces are trimmed and the two inner ones become two underscores: "menu__tap".
    AnalyticsEvent::LogEventName("  menu  tap ");
    // A name that does not begin with a plain letter gets "Event_" in front, as the quoted one
    // below does.
    AnalyticsEvent::LogEventName("Ärger");
    AnalyticsEvent::LogEventName(" ");
    AnalyticsEvent::LogEventCount("plain");
    AnalyticsEvent::LogEventCount("", "unnamed");
    AnalyticsEvent::LogEventHit("\"quoted\"", "Count:", 7);

    for (const char* part :
         {R"("Unlock_car1_ByWatch_Ad_Clicked")", R"("menu__tap")", R"("Event_Ärger")",
          R"("plain_1")", R"("Event_\"quoted\"","parameters":{"Count:":7})"}) {
        EXPECT_THAT(Journal(), HasSubstr(part));
    }
    // Seven calls make five lines, because the blank name and the empty one are dropped.
    EXPECT_EQ(std::ranges::count(Journal(), '\n'), 5);
}

TEST_F(Services, EventShapesPutTheirWordsInOrderAndAQuietSenderSendsNothing) {
    using Event = AnalyticsEvent;
    // An empty or omitted word leaves no doubled underscore, as in "Wheel_ByWatch_Ad_Success".
    const std::pair<std::function<void()>, const char*> shapes[] = {
        {[] { Event::LogItemShowEvent(Event::_vehicle); }, "Vehicle_Show"},
        {[] { Event::LogItemShowEvent(Event::_vehicle, "car1"); }, "Vehicle_car1_Show"},
        {[] { Event::LogItemShowMenuEvent(Event::_map, "scene2"); }, "Map_scene2_Show_Menu"},
        {[] { Event::LogItemClickEvent(Event::_paint); }, "Paint_Clicked"},
        {[] { Event::LogItemClickEvent(Event::_paint, "car1", Event::_byCoins); },
         "Paint_car1_ByCoins_Clicked"},
        {[] { Event::LogItemSuccessEvent(Event::_wheel, "", Event::_byWatchAd); },
         "Wheel_ByWatch_Ad_Success"},
        {[] { Event::LogUnlockItemShowMenuEvent(Event::_vehicle, "car3"); },
         "Unlock_Vehicle_car3_Show_Menu"},
        {[] { Event::LogUnlockItemSuccessEvent(Event::_vehicle, "car3", Event::_byCoins); },
         "Unlock_Vehicle_car3_ByCoins_Success"},
        {[] { Event::LogUnlockGameModeShowMenu("Free", Event::_byCoins); },
         "GameModeFree_ByCoins_Show_Menu"},
        {[] { Event::LogUnlockGameModeClick("Free", Event::_byCoins); },
         "Unlock_GameMode_Free_ByCoins_Clicked"},
        {[] { Event::LogUnlockGameModeSuccess("Free", Event::_byWatchAd); },
         "Unlock_GameMode_Free_ByWatch_Ad_Success"},
    };
    Run(10.1s);
    for (const auto& [send, name] : shapes) {
        send();
        // The quotes make the match exact, so that a longer name with the same words does not
        // pass.
        EXPECT_THAT(Journal(), HasSubstr(fmt::format("\"{}\"", name)));
    }
    EXPECT_EQ(std::ranges::count(Journal(), '\n'), std::ssize(shapes));

    const auto quiet = Make<AnalyticsEvent>();
    quiet->sendAnalyticsEvnet = false;
    quiet->LogAnalyticsEvent("Quiet");
    // With a quiet sender the callback is not to reach the journal either, although it logs
    // through the static function.
    AnalyticsEvent::CheckLogEvent(quiet, [] { AnalyticsEvent::LogEventName("Quiet"); });
    EXPECT_THAT(Journal(), testing::Not(HasSubstr("Quiet")));
}

TEST_F(Services, AVideoStandsInForAnInterstitialThatDoesNotFill) {
    Supply()->interstitials = PlaceholderAds::Supply::NoFill;
    // Set on the template, so it has to come before the hub is created for the load failures to be
    // logged.
    Template("IronSourceAdsManagers").Get<IronSourceAdsManagers>()->showDebugLog = true;
    const Ref<SDKManager> hub = SDKManager::Instance();
    Run(35s);
    EXPECT_EQ(CountLogged("InterstitialAdLoadFailedEvent"), 3);

    hub->CloseAdMobeInterstitialAllTheTime();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "menu", true);
    Run(1s);
    EXPECT_FALSE(AdCard::Showing());

    hub->OpenAdMobeInterstitialAllTheTime();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "menu", true);
    Run(4s);
    EXPECT_EQ(CountLogged("Null Error rewardResultMessTarget"), 1);
    EXPECT_THAT(Journal(), HasSubstr("menu_reward_interstitial_popup_times_1"));
}

TEST_F(Services, AVideoDoesNotRunOnWhileTheWindowIsMinimised) {
    SDKManager::Instance();
    Run(1s);
    int rewards = 0;
    IronSourceAdsManagers::Instance()->ShowRewardAd([&] { ++rewards; });
    Run(1s);
    // The game clock stands still while the video runs.
    const double heldAt = Time::Now();
    application->Handle(PauseEvent{true});
    Run(10s);
    application->Handle(PauseEvent{false});
    Run(1s);
    // The video has had 2 s in view. Had the 10 minimised seconds counted, it would be over and
    // the clock would have moved on.
    EXPECT_EQ(Time::Now(), heldAt);
    Run(2s);
    IronSourceAdsManagers::Instance()->CompleteRewardVideo();
    // One reward in total, even with the explicit completion on top of the time that has passed.
    EXPECT_EQ(rewards, 1);
}

TEST_F(Services, AForcingBannerThatIsReplacedReleasesItsLock) {
    Supply()->banners = PlaceholderAds::Supply::Fill;
    const std::string forcing =
        "components: {SDKBannerAdComponent: {promotBannerOption: ForcePromotBanner}}";
    const Ref<SceneObject> first = Spawn(forcing);
    Run(1s);
    // As the hub does for it while there is a house banner.
    SDKManager::LockBanner(first);
    EXPECT_FALSE(FindObject("AdBanner"));
    // The first banner still exists and was locked above, so an ad can appear here only if its
    // lock has been released.
    Spawn(forcing)->GetComponent<SDKBannerAdComponent>()->LoadBannerAd();
    EXPECT_TRUE(FindObject("AdBanner"));
}

TEST_F(Services, AHubWithoutItsInformationOpensNothing) {
    const Ref<SDKManager> hub = Make<SDKManager>();
    hub->ShowGameRatePage();
    hub->GoToPublisherPage();
    hub->OpenFacebook();
    EXPECT_TRUE(Links::Opened().empty());
    // One message for each of the three calls.
    EXPECT_EQ(CountLogged("The service hub has no"), 3);
    // A second hub is refused and the first remains the instance.
    EXPECT_FALSE(Make<SDKManager>("Second"));
    EXPECT_EQ(SDKManager::Instance(), hub);
}

TEST_F(Services, TheRatingPromptComesEveryThirdNewLevelAndTwiceARun) {
    // Completes the levels in order and returns those that brought up the dialog. The callback
    // must come exactly once per level: after the dialog has ended if there is one, otherwise by
    // the next frame.
    const auto promptsAt = [&](std::initializer_list<int> levels) {
        std::vector<int> prompted;
        for (const int level : levels) {
            int answers = 0;
            RatemeLevelHandler::GetInstance()->CompleteLevel(ToText(level), [&] { ++answers; });
            if (FindComponent<MessageBox>()) {
                prompted.push_back(level);
                EXPECT_EQ(answers, 0);
                RatemeLevelHandler::GetInstance()->EndDialog();
            }
            RunFrames();
            EXPECT_EQ(answers, 1);
        }
        return prompted;
    };
    // Repeated levels do not count, so the third new level is 3 and the next prompt comes at 6.
    // Level 9 would be due, but two prompts are the limit for a run; after the restart 11 prompts
    // at once.
    EXPECT_THAT(promptsAt({1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10}), testing::ElementsAre(3, 6));
    Restart();
    EXPECT_THAT(promptsAt({11, 12}), testing::ElementsAre(11));
}

TEST_F(Services, AVersionActionRunsOnceEvenIfItFails) {
    int runs = 0;
    // The first action counts itself before it throws, and an action may be null. One round gives
    // 1 + 10 = 11; repeating the failed one after the restart would give 12.
    const std::vector<AppVersionAction::VersionAction> actions{
        {"1.1", "2", [&] { throw std::runtime_error(ToText(++runs)); }},
        {"1.1", "3", nullptr},
        {"1.2", "4", [&] { runs += 10; }}};
    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    Restart();
    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(runs, 11);
    // The mark is stored although the action threw.
    EXPECT_EQ(Preferences::GetInt("VersionAction (1.1:2)"), 1);
}

TEST_F(Services, MomentsAreWrittenToTheMillisecond) {
    // 9012 ms carry into the seconds as 9.012.
    const SDKManager::Moment moment = std::chrono::sys_days(2024y / 3 / 5) + 7h + 8min + 9012ms;
    EXPECT_EQ(SDKManager::DateTimeToFullString(moment), "2024/03/05 07:08:09.012");
    // The second moment is taken from the first, and -1.9 s is cut towards zero, not rounded down
    // to -2.
    EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(moment, moment + 1900ms), -1);
}

}  // namespace

}  // namespace kerbside
