/*
 * Checks the promotion views one by one, each built on its own canvas from a one-line description,
 * and then the list of more games that answers its callers through callbacks. The tests post
 * pointer events and run time forward, then read back sizes, positions, sprites and pages. Several
 * expected values are worked out from the sizes given in the descriptions, so a change to a
 * template or a description can move them. The list tests gather the callbacks in answers, where
 * their order and number can be compared.
 */
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "promotion/PromotionTest.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/scrolling/EmptyTouchAutoActionDeal.h"
#include "promotion/scrolling/PromotScrollList.h"
#include "promotion/scrolling/PromotScrollListPagePoint.h"
#include "promotion/scrolling/PromotScrollListPageSelect.h"
#include "promotion/video/PromotVideoAspectAdjust.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ViewParts : public PromotionTest {
protected:
    /// The first T of an object, written on one line, in the middle of a canvas.
    template <class T>
    Ref<T> Show(const std::string& object) {
        const auto canvas = Spawn("template: UI/Canvas\nchildren:\n  - " + object);
        RunFrames(2);
        return canvas->GetComponentInChildren<T>();
    }

    // The list repeats one shared game with only its name set, so a card filled from it has no
    // picture to show.
    static PromotGames Games(size_t count) {
        const auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        game->name = "Moss Golf";
        return PromotGames(count, game);
    }

    Ref<PromotScrollListPageSelect> ShowCarousel(size_t pages) {
        const auto carousel =
            Show<PromotScrollListPageSelect>("{name: Carousel, template: Promotion/Carousel}");
        carousel->scrollList->SetInfos(Games(pages));
        RunFrames();
        return carousel;
    }

    // The finger goes a quarter of the way, then the whole way, and rests there for the given time
    // before it lifts. A short time therefore makes a flick and a long one a slow drag, while a
    // distance of 0 is a held press. The last 1.5 seconds let the view settle before a test reads
    // it.
    void Drag(float distance, Duration time) {
        const Vec2 from{640, 360};
        const auto touch = [&](PointerEvent::Phase phase, float share) {
            Input::Post(PointerEvent{phase, from + Vec2(distance * share, 0), 1});
            RunFrames();
        };
        touch(PointerEvent::Phase::Down, 0);
        touch(PointerEvent::Phase::Move, 0.25f);
        touch(PointerEvent::Phase::Move, 1);
        Run(time);
        touch(PointerEvent::Phase::Up, 1);
        Run(1.5s);
    }

    // Each callback appends, so a request answered twice shows up as an extra entry.
    void Ask(bool forceTimeOut = false) {
        PromotMoreGamesList::Instance()->ShowAndCheck([this] { answers.emplace_back("success"); },
                                                      [this] { answers.emplace_back("failure"); },
                                                      forceTimeOut);
    }

    std::vector<std::string> answers;
};

TEST_F(ViewParts, APictureIsFittedByItsRule) {
    const auto fitter = Show<PromotVideoAspectAdjust>(
        "{name: Area, rect: {size: [200, 100]}, children: [{name: Art, rect: {}}], components: "
        "{PromotVideoAspectAdjust: {videoSourceSize: 400, adjustTargetRect: Art}}}");
    // Indexed by the number of the rule, so the order of the enum matters. The area is 200 by 100.
    // After the first, which fills it, the results are square: 100 is the area's height, 200 its
    // width and 150 the mean of the two.
    const Vec2 sizes[] = {{200, 100}, {100, 100}, {200, 200}, {100, 100}, {200, 200}, {150, 150}};
    for (int rule = 0; rule < 6; ++rule) {
        fitter->adjustType = static_cast<PromotVideoAspectAdjust::AspectAdjustType>(rule);
        RunFrames();
        EXPECT_EQ(fitter->adjustTargetRect()->Size(), sizes[rule]) << rule;
    }
}

TEST(PromotBannerSize, IsAWholeShareOfTheCanvasWidth) {
    const PromotBanner::PromotBannerSizePreset preset;
    // Both widths are six tenths of the canvas with the fraction dropped: 1080.9 gives 648.54 and
    // so 648, and 1366 gives 819.6 and so 819, where rounding to the nearest would give 649 and
    // 820.
    EXPECT_EQ(preset.GetBannerSize(1080.9f), (Vec2{648, 100}));
    EXPECT_EQ(preset.GetBannerSize(1366), (Vec2{819, 100}));
}

TEST_F(ViewParts, ACardForAGameWithNoPictureKeepsNoneOfTheLastOne) {
    Connect();
    const auto card = Show<PromotDetailFillItem>("{name: Card, template: Promotion/GameCard}");
    const Ref<Image> icon = card->imageInfos.at(0).image;
    card->FillInfo(Manager()->promotGames.at(0));
    Play(0.5s);
    // Without a picture here, the checks after the second fill would pass on a card that never had
    // one to lose.
    ASSERT_TRUE(icon->sprite);
    EXPECT_TRUE(icon->IsEnabled());

    card->FillInfo(Games(1).front());
    Play(0.5s);
    EXPECT_EQ(card->gameName->text, "Moss Golf");
    EXPECT_FALSE(icon->sprite);
    EXPECT_FALSE(icon->IsEnabled());
}

TEST_F(ViewParts, AGridIsAsLongAsItsRowsUpToItsLimitEvenWhenNoCardFits) {
    const auto list = Show<PromotScrollList>(
        "{name: Shelf, template: Promotion/Shelf, components: {PromotScrollList: {scrollRect: ., "
        "maxCountLimit: 10, itemPrefab: {template: Promotion/GameCard}}}}");
    list->GetItems();
    // Solves height = 24 + 130 * rows - 10, as the last row has no gap of 10 after it. Four rows
    // are 534 high, and (534 - 24 + 10) / 130 is 4.
    const auto rows = [&] { return (list->scrollRect->content->Size().y - 24 + 10) / 130; };
    list->AddInfos(Games(7));
    // Two cards stand side by side, so seven need four rows. Five more would make twelve, but the
    // limit of 10 stops the list at five rows and marks it as complete.
    EXPECT_EQ(rows(), 4);
    EXPECT_FALSE(list->hasLoadAllContent);
    list->AddInfos(Games(5));
    EXPECT_EQ(rows(), 5);
    EXPECT_TRUE(list->hasLoadAllContent);

    // A list too narrow for one card must still count one to a row, so three games make three
    // rows. SetInfos replaces the ten earlier cards instead of adding to them.
    RectOf(*list).SetSize(LayoutAxis::Horizontal, 100);
    list->SetInfos(Games(3));
    EXPECT_EQ(rows(), 3);
    EXPECT_THAT(list->GetComponentsInChildren<PromotDetailFillItem>(), SizeIs(3));
}

TEST_F(ViewParts, ACarouselTurnsForAFlickOrHalfAPageAndItsDotsFollow) {
    const auto carousel = ShowCarousel(3);
    // Its own turns would otherwise mix with those made by the drags.
    carousel->GetComponent<EmptyTouchAutoActionDeal>()->SetEnabled(false);
    // A page is 600 wide. Moving 100 turns it when released after 0.1 seconds but not after 0.3,
    // and 500 turns it even after a second, being more than half a page. The fourth drag pulls
    // past the last page and stays there.
    const struct {
        float distance;
        Duration time;
        int page;
    } drags[] = {{-100, 0.3s, 0}, {-100, 0.1s, 1}, {-500, 1s, 2}, {-500, 1s, 2}, {100, 0.1s, 1}};
    for (const auto& [distance, time, page] : drags) {
        Drag(distance, time);
        EXPECT_EQ(carousel->nowValue(), -600 * page) << distance << " in " << time.count();
    }

    const auto dots = carousel->GetComponentInChildren<PromotScrollListPagePoint>();
    ASSERT_THAT(dots->pointList, SizeIs(3));
    // The drags ended on page 1, so the middle dot is lit.
    EXPECT_EQ(dots->pointList[1]->sprite, dots->spriteOn);
    EXPECT_EQ(dots->pointList[2]->sprite, dots->spriteOff);
    EXPECT_EQ(RectOf(*dots->pointList[0]).AnchoredPosition(), Vec2(-34, 0));

    // A page now has no length by which to divide the position. The drag must still end at a
    // definite place, the start, though the carousel stood at -600.
    carousel->pageElementCount = 0;
    carousel->pageOffset = 0;
    Drag(-500, 1s);
    EXPECT_EQ(carousel->nowValue(), 0);
}

TEST_F(ViewParts, LeftAloneACarouselTurnsRoundOrStartsOver) {
    const auto carousel = ShowCarousel(3);
    const auto mover = carousel->GetComponent<EmptyTouchAutoActionDeal>();
    std::vector<int> pages;
    mover->addtionActionAfterAutoAction.Listen(mover,
                                               [&] { pages.push_back(carousel->nowPage()); });
    Run(3s);
    // Holding a finger still for 5 seconds keeps the carousel from turning, and the wait does not
    // run out in the 1.5 seconds after it lifts either.
    Drag(0, 5s);
    EXPECT_THAT(pages, IsEmpty());
    Run(12s);
    mover->moveLoopType = EmptyTouchAutoActionDeal::LoopType::Restart;
    Run(6s);
    // The first turns go to the end and back: 1, 2, 1, 0. Still heading down from 0, Restart jumps
    // to the last page, 2, and goes on to 1.
    EXPECT_THAT(pages, ElementsAre(1, 2, 1, 0, 2, 1));
}

TEST_F(ViewParts, LeftAloneAPlainViewScrollsByItsElements) {
    const auto mover = Show<EmptyTouchAutoActionDeal>(
        "{name: View, rect: {size: 100}, components: {ScrollView: {content: Row, vertical: false}, "
        "EmptyTouchAutoActionDeal: {moveDirection: -1}}, children: [{name: Row, rect: {anchor: "
        "left, size: 250}, components: {RowLayout: {spacing: 20}}, children: [{name: A, rect: "
        "{size: 70}}]}]}");
    mover->CheckPageSelectOrScrollItemInfo();
    Run(1.8s);
    // One step is the element's 70 plus the spacing of 20. The row of 250 in a view of 100 can
    // move by 150 at most, so the second step stops at -150 instead of -180, and the next starts
    // over at 0.
    for (const float expected : {-90, -150, 0, -90}) {
        Run(1s);
        EXPECT_NEAR(mover->scrollRect->content->AnchoredPosition().x, expected, 0.01);
    }
}

TEST_F(ViewParts, ACanvasTurnsWithTheScreenAfterItsQuietTime) {
    const auto turner = Show<PromotCanvasOrientation>(
        "{name: Turner, rect: {}, children: [{name: Tall}], components: {PromotCanvasOrientation: "
        "{portraitStateItems: [Tall], setDeviceOrientation: true, targetScreenOrientation: "
        "{autorotateToPortrait: true}}}}");
    EXPECT_TRUE(Logged("asked to turn to Portrait"));
    int changes = 0;
    // Listening starts after the view is built, so the one change counted below belongs to the
    // resize.
    turner->canvasOrientationChangeEvent.Listen(turner, [&] { ++changes; });
    application->Handle(ResizeEvent{600, 800});
    Run(0.8s);
    // The window is already taller than wide, but 0.8 seconds are within the quiet time; 1.8 are
    // past it.
    EXPECT_FALSE(FindObject("Tall"));
    Run(1s);
    EXPECT_TRUE(FindObject("Tall"));
    EXPECT_EQ(turner->rootCanvasScaler()->referenceResolution, Vec2(720, 1280));
    EXPECT_EQ(changes, 1);
}

TEST_F(ViewParts, AnUnforcedRequestWaitsOutTheTimeOutEvenWhenNoGamesCanCome) {
    for (const bool hasServer : {false, true}) {
        SCOPED_TRACE(hasServer ? "refused by the server" : "no server");
        server.promotes = false;
        if (hasServer) Connect();
        answers.clear();
        PromotMoreGamesList::Instance()->InitWithCheckTimeout(5);
        Ask();
        // With a time-out of 5 seconds, there is no answer at 4.5 and a failure by 5.5.
        Play(4.5s);
        EXPECT_THAT(answers, IsEmpty());
        Play(1s);
        EXPECT_THAT(answers, ElementsAre("failure"));
    }
}

TEST_F(ViewParts, TheListWaitsForGamesAndAnswersEveryRequestOnce) {
    PointAt(server);
    PromotMoreGamesList::Instance()->InitWithCheckTimeout();
    // No frame runs before the check, so a forced request has to answer within the call.
    Ask(true);
    EXPECT_THAT(answers, ElementsAre("failure"));

    PromotMoreGamesList::Instance()->InitWithCheckTimeout();
    Ask();
    Play(1s);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(PromotMoreGamesList::Instance()->InShowingPromotMoregameList());
        PromotMoreGamesList::Instance()->CloseGameList();
        // Closing again while it closes must not bring a second answer.
        PromotMoreGamesList::Instance()->CloseGameList();
        if (round == 0) Ask();  // While it is still closing.
        Play(1s);
    }
    EXPECT_THAT(answers, ElementsAre("failure", "success", "success"));

    EXPECT_TRUE(PromotMoreGamesList::Instance()->readyToShow());
    server.promotes = false;
    Manager()->Init();
    Play(1s);
    Ask();
    // No time runs after this request, so had it been left waiting, the last answer would still be
    // a success.
    EXPECT_EQ(answers.back(), "failure");
}

}  // namespace
}  // namespace kerbside
