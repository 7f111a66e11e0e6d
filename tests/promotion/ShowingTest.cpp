/*
 * Plays whole scenes of the game and checks what a player meets: the window of games, the list at
 * startup, interstitials, the banner, the rating dialog and the quit dialog. Scripts tap and wait,
 * and between them the tests look at opened links, the time scale and the requests that reached
 * the server. The state carries over from one script to the next within a test, so their order
 * matters.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/net/Links.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/PromotionPlay.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Showing : public PromotionPlay {
protected:
    // Interstitials are off by default so that none covers what a script wants to tap; the test
    // about them turns them on again before its start.
    Showing() { Play("pref IsInterstitialOpen 0"); }

    /// Of all batches so far.
    std::string Reported(const std::string& path) {
        std::string bodies;
        // Reports may be spread over several batches, so their bodies are joined before a test
        // searches them.
        for (const auto& request : server.Received(path)) bodies += request.body;
        return bodies;
    }

    // The card has to exist and be filled, as nothing here checks for a missing one.
    static std::string GameOn(std::string_view card) {
        return FindObject(card)->GetComponent<PromotDetailFillItem>()->gameInfo->game_id;
    }
};

TEST_F(Showing, TheTitleLeadsToTheWindowWhoseCardsOpenTheStoreAndAreReported) {
    // The interval between reports is cut to one second, so that they arrive while the test is
    // running.
    Play(R"(
        override PromotSystemManagers PromotSystemManagers.minSendEventOffsetTime 1
        start
        until scene Cover
        until field MoreGameAnimation.isPlaying true
        wait 1
        tap MoreGames
        wait 0.5
        expect text "Kite & Key"
        expect text "$1.99"
        key Escape
        wait 0.2
        tap "Moss Golf"
        wait 0.5)");
    EXPECT_THAT(Links::Opened(), ElementsAre(EndsWith("details?id=org.example.moss")));
    EXPECT_THAT(Reported("/statistic/resource/click"),
                HasSubstr(R"([{"game_id":"moss","resource_ids":["moss0"]}])"));
    // Tram was never tapped, so its entry comes from a report other than the clicks, which the
    // shorter path takes in as well.
    EXPECT_THAT(Reported("/statistic/resource/"), HasSubstr(R"("game_id":"tram")"));

    // Going back and forth between the tabs must leave the list intact. The server gives three
    // games at a time, so "Show more" is needed twice: for doe, eel and fox, then for gnu, after
    // which the list knows that it is complete.
    Play(R"(
        tap "Even more"
        tap "Featured"
        tap "Even more"
        wait 0.5
        expect not text "Moss Golf"
        expect text "Cod Dash"
        tap "Show more"
        until text "Fox Dash"
        call Further:PromotScrollList.ScrollToEnd
        wait 0.6
        tap "Show more"
        until field Further:PromotScrollList.hasLoadAllContent true
        call Further:PromotScrollList.ScrollPageOffset 2
        wait 0.6
        expect text "That's all of them!"
        tap "Gnu Dash"
        tap PromotMoregames(Clone)/Panel/Close
        wait 0.1
        expect field PromotSystemManagers.InShowingPromotMoregames false)");
    // Moss from before and gnu from now; closing the window opens nothing.
    EXPECT_THAT(Links::Opened(), SizeIs(2));
}

TEST_F(Showing, ASecondStartGoesThroughTheListAndPlaysTheCachedVideo) {
    Play(R"(
        start
        until scene Cover
        wait 1
        expect not text "More from the makers of")");
    // The first start fetches the video but does not show the list, so the count is taken before
    // the restart.
    const size_t videosFetched = server.Received("/files/kite4").size();
    EXPECT_EQ(videosFetched, 1u);

    Play(R"(
        restart
        until text "More from the makers of" within 3
        until field VideoPlayer.currentFrame > 20
        expect text "Kerbside"
        expect scene Splash)");
    // The count has not moved although the video is playing, so it came from the cache.
    EXPECT_THAT(server.Received("/files/kite4"), SizeIs(videosFetched));
    EXPECT_EQ(Time::Scale(), 0);
    const Ref<PromotVideoPlayer> player = FindComponent<PromotVideoPlayer>();
    EXPECT_EQ(player->videoRawImage->texture->Width(), 320);
    EXPECT_TRUE(player->videoCtrl->speaker->IsPlaying());

    Play("tap Mute");
    EXPECT_TRUE(player->videoCtrl->speaker->mute);
    // The carousel turns to page 1 by itself, and a flick to the left brings page 2. The flick
    // must not count as a tap, hence no opened link.
    Play(R"(
        until field PromotScrollListPageSelect.nowPage 1 within 5
        wait 1
        flick Carousel -120 0
        wait 1
        expect field PromotScrollListPageSelect.nowPage 2)");
    EXPECT_THAT(Links::Opened(), IsEmpty());
    Play(R"(
        tap Carousel
        tap Page/Close
        until scene Cover within 0.5
        wait 0.5
        expect not text "More from the makers of")");
    // Pages count from 0, so page 2 is tram, the third promoted game.
    EXPECT_THAT(Links::Opened(), ElementsAre(EndsWith("org.example.tram")));
    EXPECT_EQ(Time::Scale(), 1);
    // The reference turns false once closing the list has destroyed the player.
    EXPECT_FALSE(player);
}

TEST_F(Showing, AServerThatHangsDoesNotHoldUpTheTitle) {
    // No reply comes before the server stops, so the title has to appear without any. The
    // preference makes this count as a later start, the kind that would otherwise lead through the
    // list.
    server.tamper = [](const auto&, auto& reply) { reply.hangs = true; };
    Play(R"(
        pref hasStartUpBefore 1
        start
        until scene Cover within 3)");
}

TEST_F(Showing, InterstitialsHoldTheGameStillUntilTheyAreClosed) {
    Play(R"(
        pref IsInterstitialOpen 1
        start workshop/Promotion
        wait 2)");
    for (const auto& [key, picture, close] : {std::tuple("Interstitial", "Poster", "Panel/Close"),
                                              std::tuple("Full screen", "Scene", "Page/Close")}) {
        // Opened links add up over both rounds, so each round compares with its own starting
        // count.
        const size_t opened = Links::Opened().size();
        Play(fmt::format("tap \"{}\"\nwait 0.5\ntap {}", key, picture));
        EXPECT_THAT(Links::Opened(), SizeIs(opened + 1)) << key;
        // Opening the store does not resume the game; closing the interstitial does.
        EXPECT_EQ(Time::Scale(), 0) << key;
        Play(fmt::format("tap {}\nwait 0.1", close));
        EXPECT_EQ(Time::Scale(), 1) << key;
    }
}

TEST_F(Showing, TheBannerKeepsToItsEdgeOnAnyScreenAndChangesItsGame) {
    Play(R"(
        start workshop/Promotion
        wait 2)");
    // Looks the banner up anew at each call, so the area is that of the banner now on screen.
    const auto area = [] {
        return FindComponent<PromotBanner>()->detailItem->rectTransform().ScreenRect();
    };
    EXPECT_THAT(area().max, IsNear(Vec2(640 + 352, 720), 1));

    Play(R"(
        tap BannerPosition
        wait 0.6
        tap "BOTTOM"
        screen 360 640
        wait 0.6)");
    // Screen y grows upward, so a banner at the bottom starts at 0. On the narrow screen it fills
    // the width of 360 and is 44 high.
    EXPECT_THAT(area().min, IsNear(Vec2(0), 1));
    EXPECT_THAT(area().max, IsNear(Vec2(360, 44), 1));

    // The id is kept as text, because the card is filled with another game later on.
    const std::string first = GameOn("PromotBanner(Clone)/Banner");
    Play("wait 60");
    EXPECT_NE(GameOn("PromotBanner(Clone)/Banner"), first);
}

TEST_F(Showing, FiveStarsOpenThePageThatTheServerNamesForThisGame) {
    Play(R"(
        pref Rateme_nowLevel "7,8"
        pref UserData_nowlevel 2
        start ingameDay
        drive
        until text "Are you enjoying Kerbside ?"
        wait 2
        tap "Yes"
        until text "Show your love by giving Kerbside 5 stars!"
        wait 0.5
        tap Star5
        until text "Next" within 1
        expect pref ratemeDisabled 1)");
    // The link comes from game_url in the server's reply to the enable request, not from one of
    // the promoted games.
    EXPECT_THAT(Links::Opened(), ElementsAre(EndsWith("details?id=org.example.park")));
}

TEST_F(Showing, TheQuitDialogLeadsToTheListOfGames) {
    // The list takes the place of the dialog, and the event has to follow within eight seconds
    // without another tap.
    Play(R"(
        start
        until scene Cover
        wait 1
        key Escape
        wait 0.5
        tap "More games"
        wait 0.5
        expect not text "Do you want to quit"
        expect text "More from the makers of"
        until event exit_page_moregames_tap_times_1 within 8)");
}

}  // namespace
}  // namespace kerbside
