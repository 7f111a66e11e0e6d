/*
 * Runs the promotion manager inside a test game against a local server and compares what the
 * server received, what lies in the cache and what the callbacks were told. Connect writes the
 * server's address into the manager's template, creates the manager and plays one second, in which
 * its chain of requests runs through. The template must be filled before the manager exists, and
 * tests that need to step in before the chain is done take these steps one by one. The check given
 * to Device decides which games count as installed, and Fail spoils the reply to one path.
 */
#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/net/Device.h"
#include "promotion/PromotionTest.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Promotion : public PromotionTest {
protected:
    // The order of the games shows in the result: kite before moss gives "kite moss", and an empty
    // list gives an empty text.
    static std::string Ids(const PromotGames& games) {
        std::vector<std::string> ids;
        for (const PromotGame& game : games) ids.push_back(game->game_id);
        return Join(ids, " ");
    }

    /// Notes each answer, and the end mark as "end".
    GetGameInfoRequest::Callback Note() {
        // An empty list is noted as an empty text, which keeps it distinct from the end mark, a
        // call without a value.
        return [this](const std::optional<PromotGames>& games) {
            answers.push_back(games ? Ids(*games) : "end");
        };
    }

    void Fail(const std::string& path) {
        // The server records a request before it calls tamper, so failed requests still count in
        // Received. The path is copied into the lambda because it runs later, on the server's
        // thread, and a second Fail replaces the first.
        server.tamper = [path](const auto& request, auto& reply) {
            if (request.path == path) reply.status = 500;
        };
    }

    Ref<SceneObject> view = CreateObject("View");
    std::vector<std::string> answers;
};

TEST_F(Promotion, WithNoAddressNothingIsSentOrWritten) {
    Manager();
    // The check runs in every frame before Play waits for transfers to finish, so one that has
    // just been started would be noticed.
    Play(1s, [] { EXPECT_FALSE(Transfer::AnyUnderWay()); });
    EXPECT_FALSE(exists(launch.folders.cache));
}

TEST_F(Promotion, WithNoAddressTheCacheThatOtherGamesShareIsStillKeptSmall) {
    const auto cache = launch.folders.cache / "cachePromot";
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(files::Write(cache / fmt::format("4_{}.mp4", i), "video"));
    }
    ASSERT_TRUE(files::Write(cache / "0_1.png", "icon"));
    Manager();
    RunFrames();
    // Thirteen files went in and eleven stay: ten of the twelve videos and the icon, which does
    // not count against the videos.
    EXPECT_THAT(files::List(cache), SizeIs(11));
    EXPECT_TRUE(exists(cache / "0_1.png"));
}

TEST_F(Promotion, TheChainMakesEveryFormatReadyAndASecondStartUsesTheCache) {
    Connect();
    EXPECT_THAT(server.Received("/statistic/game/start"), SizeIs(1));
    EXPECT_THAT(server.Received("/game/"), SizeIs(3));
    EXPECT_TRUE(Manager()->IsPromotBannerReady() && Manager()->IsPromotInterstitialReady() &&
                Manager()->IsPromotFullScreenInterstitialReady() &&
                Manager()->IsPromotVideoReady());
    // With two games promoted, passing moss has to give kite. Five rounds make it unlikely that a
    // wrong choice passes by luck. The name also shows that the entity in the server's "Kite &amp;
    // Key" has been decoded.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Manager()->GetPromotBannerInfo(Manager()->promotGames[1])->name, "Kite & Key");
    }
    EXPECT_THAT(server.Received("/files/"), SizeIs(8));

    // Cached files are named after the resource's type and id: an icon is type 0 and kite's icon
    // has the id kite0.
    const auto icon = launch.folders.cache / "cachePromot/0_kite0.png";
    ASSERT_TRUE(files::Write(icon, "damaged"));
    Restart();
    Connect();
    EXPECT_TRUE(Manager()->IsPromotResourceReady(2, {PromotResourceType::Icon}));
    // The server outlives the restart, so its count goes on: eight files from the first start and
    // one more for the damaged icon. The intact files are not fetched again.
    EXPECT_THAT(server.Received("/files/"), SizeIs(9));
    EXPECT_EQ(files::Read(icon), server.promoted[0].resources[0].bytes);
}

TEST_F(Promotion, TheSwitchIsAskedForTwiceUnlessTheServerRefusesUs) {
    Fail("/game/promote/enable");
    Connect();
    EXPECT_THAT(server.Received(), SizeIs(2));

    // The failure must be lifted first, or the refusal would also arrive with status 500. A wrong
    // secret gets status 200 with an error code, and that is not retried: two requests before, one
    // now, three in all.
    server.tamper = nullptr;
    Manager()->appSecretId = "wrong";
    Manager()->Init();
    Play(1s);
    EXPECT_THAT(server.Received(), SizeIs(3));
}

TEST_F(Promotion, InstalledGamesAreReplacedByFurtherOnes) {
    Device::SetApplicationCheck([](const std::string& package) {
        return package.ends_with("kite") || package.ends_with("ant");
    });
    PointAt(server);
    Manager();
    RunFrames();
    // The view asks while the chain is still under way, so its answer has to wait until the
    // installed games have been replaced.
    Manager()->GetPromotGameInfos(view, Note());
    Play(1s);
    // Kite is installed and drops out. Ant, the first candidate, is installed as well, so bee
    // takes the place, and cod is what remains of the first page of three.
    EXPECT_THAT(answers, ElementsAre("moss bee"));
    EXPECT_EQ(Ids(Manager()->unPromotGames), "cod");
    // The list of further games carries just one resource for each game, so five show that bee's
    // full set was asked for separately.
    EXPECT_THAT(Manager()->promotGames[1]->resources, SizeIs(5));
}

TEST_F(Promotion, GamesInstalledMeanwhileGoAtTheNextSceneAndWithNoneLeftTheListIsAskedAgain) {
    WriteAsset("scenes/Street.yaml", "objects: []");
    WriteAsset("scenes/Square.yaml", "objects: []");
    LoadScene("Street");
    Connect();
    ASSERT_EQ(Ids(Manager()->promotGames), "kite moss");
    // The count so far is kept because the next two checks are about what the scene changes add to
    // it.
    const size_t asked = server.Received("/game/promote/active/list").size();

    Device::SetApplicationCheck(
        [](const std::string& package) { return package.ends_with("kite"); });
    LoadScene("Square");
    Play(1s);
    EXPECT_EQ(Ids(Manager()->promotGames), "moss");
    // One game is left, so dropping kite needs no new list.
    EXPECT_THAT(server.Received("/game/promote/active/list"), SizeIs(asked));

    Device::SetApplicationCheck([](const std::string&) { return true; });
    LoadScene("Street");
    Play(1s);
    // The new list again holds nothing but installed games, and still it is asked for just once.
    EXPECT_THAT(server.Received("/game/promote/active/list"), SizeIs(asked + 1));
}

TEST_F(Promotion, AFailedReplacementGoesBackAndTheViewIsStillAnswered) {
    Device::SetApplicationCheck(
        [](const std::string& package) { return package.ends_with("kite"); });
    Fail("/game/resource/list");
    PointAt(server);
    Manager();
    RunFrames();
    Manager()->GetPromotGameInfos(view, Note());
    Play(1s);
    EXPECT_THAT(answers, ElementsAre("moss"));
    // Ant was taken out to replace kite. When its resources cannot be had, it returns to the
    // front, so the order is as before.
    EXPECT_EQ(Ids(Manager()->unPromotGames), "ant bee cod");
}

TEST_F(Promotion, FurtherGamesComePageByPageAndThenTheEndMark) {
    Connect();
    for (const int start : {0, 3, 6, 99}) {
        Manager()->GetUnPromotGameInfos(view, Note(), start);
        Play(0.5s);
    }
    // Starts 0 and 3 give full pages and one call each. Start 6 finds gnu alone, a page shorter
    // than three, so the end mark follows at once. Start 99 lies past the last game and gives an
    // empty list, then the end mark.
    EXPECT_THAT(answers, ElementsAre("ant bee cod", "doe eel fox", "gnu", "end", "", "end"));
}

TEST_F(Promotion, AViewIsNeverLeftWaitingForPagesThatWillNotCome) {
    Connect();
    Fail("/game/promote/inactive/list");
    Manager()->GetUnPromotGameInfos(view, Note(), 3);
    Play(0.5s);
    EXPECT_THAT(answers, ElementsAre("", "end"));

    const auto dropped = Manager()->GetUnPromotGameInfos(view, Note(), 3);
    // No frame runs between the request and Init, so the request is still open when the manager
    // starts afresh and has to be closed by it.
    Manager()->Init();
    EXPECT_FALSE(dropped->InRequesting());
}

TEST_F(Promotion, ReportsGoOutOnceAMinuteAndSurviveAFailure) {
    Connect();
    const auto card =
        Spawn("components: {PromotDetailFillItem: {imageInfos: [{resourceType: Icon}]}}")
            ->GetComponent<PromotDetailFillItem>();
    // Sixty-one seconds after each click make the next click late enough to send a batch.
    const auto click = [&](size_t game) {
        card->FillInfo(Manager()->promotGames[game]);
        card->SendClickPromotEvent();
        Play(61s);
    };
    click(0);
    // Time alone sends nothing: the first click waits until the next one takes it along.
    EXPECT_THAT(server.Received("/statistic/resource"), IsEmpty());
    Fail("/statistic/resource/click");
    click(1);
    server.tamper = nullptr;
    click(0);
    click(1);

    const auto batches = server.Received("/statistic/resource/click");
    const std::string kite = R"({"game_id":"kite","resource_ids":["kite0"]})";
    const std::string moss = R"({"game_id":"moss","resource_ids":["moss0"]})";
    ASSERT_THAT(batches, SizeIs(3));
    // The second click sent kite and moss in batch 0, which failed. The third click sends both
    // again, followed by its own kite, and the fourth goes alone in batch 2.
    EXPECT_THAT(batches[1].body, HasSubstr(fmt::format(R"("info":[{0},{1},{0}])", kite, moss)));
    EXPECT_THAT(batches[2].body, HasSubstr(fmt::format(R"("info":[{}])", moss)));
}

TEST_F(Promotion, HoldersKeepTheHouseBannerAwayUntilTheLastOfThemLetsGo) {
    const Ref<SceneObject> first = CreateObject("First");
    const Ref<SceneObject> second = CreateObject("Second");
    // With no manager yet there is nothing to hold.
    PromotSystemManagers::LockBanner(first);
    Connect();
    Manager()->ShowBannerAd();

    // The steps build on one another, and each names whether the banner shows afterwards. The
    // first object lets go twice: a plain count would fall from two to zero there and show the
    // banner while the second object still holds it.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[] {}, true},
        {[&] { PromotSystemManagers::LockBanner(first); }, false},
        {[&] { PromotSystemManagers::LockBanner(second); }, false},
        {[&] { PromotSystemManagers::UnLockBanner(first); }, false},
        {[&] { PromotSystemManagers::UnLockBanner(first); }, false},
        {[&] { PromotSystemManagers::UnLockBanner(second); }, true},
    };
    for (size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        Play(0.5s);
        const Ref<PromotBanner> banner = FindComponent<PromotBanner>();
        // The banner need not exist while it is held back, so a missing one counts as hidden.
        EXPECT_EQ(banner && banner->GetObject().IsActive(), steps[step].second) << step;
        EXPECT_EQ(PromotSystemManagers::IsInShowingBanner(), steps[step].second) << step;
    }
}

TEST_F(Promotion, ABannerLoadedHiddenKeepsItsPlaceForTheNextShow) {
    constexpr PromotBannerShowOptions bottom{.Position = PromotBannerPosition::Botton,
                                             .Size = PromotBannerType::SmartBanner};
    EXPECT_EQ(PromotSystemManagers::GetOptionsInfo(bottom), "Botton,SmartBanner");
    EXPECT_EQ(PromotSystemManagers::GetOptionsInfo({}), "Top,Banner");
    // Gives the place of the visible banner, or nothing if it is hidden or missing, and checks
    // that the manager's own flag agrees.
    const auto shown = [this] {
        Play(0.5s);
        const Ref<PromotBanner> banner = FindComponent<PromotBanner>();
        EXPECT_EQ(PromotSystemManagers::IsInShowingBanner(),
                  banner && banner->GetObject().IsActive());
        return banner && banner->GetObject().IsActive() ? banner->nowPosition
                                                        : std::optional<PromotBannerPosition>();
    };

    Connect();
    Manager()->LoadBanner(bottom, true);
    EXPECT_EQ(shown(), std::nullopt);
    Manager()->ShowBannerAd();
    EXPECT_EQ(shown(), PromotBannerPosition::Botton);
    // Loaded without the hidden flag, the banner moves to the default place at once, with no call
    // to show it.
    Manager()->LoadBanner({});
    EXPECT_EQ(shown(), PromotBannerPosition::Top);
}

}  // namespace
}  // namespace kerbside
