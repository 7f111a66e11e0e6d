/*
 * Plays a series of sprites and checks its passes, frame actions, sorting and delayed messages.
 * Time is advanced with Run while TimeManager's scale may be 0, which shows that the animation and
 * its messages keep going during a pause. Most series here have two frames of 0.1 s, so a pass
 * takes 0.2 s and the waits are chosen around that.
 */
#include "core/TimeManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "ui/animation/UiAnimation.h"

namespace kerbside {
namespace {

using SpriteSeries = GameTest;

TEST_F(SpriteSeries, PlaysItsPassesDuringAPauseAndBeginsAgainAfterTheEnd) {
    const auto animation = Spawn(R"(
rect: {}
components:
  Image: {}
  UiAnimation: {lSprites: [Items/Sun, Items/Moon], fSep: 0.1, loop: 2})")
                               ->GetComponent<UiAnimation>();
    int passes = 0;
    int stops = 0;
    // An action on frame 0 runs once in each pass, so it counts them.
    animation->RegistMovieEvent(0, std::make_shared<std::function<void()>>([&] { ++passes; }));
    animation->finishAction = [&] { ++stops; };
    TimeManager::SetScale(0);

    // A loop of 2 means two repeats after the first pass: three passes, or 0.6 s, which fit into
    // the second. The StartPlay at the end of the body sets up the next run.
    for (int run = 1; run <= 2; ++run) {
        Run(1s);
        EXPECT_EQ(passes, 3 * run);
        EXPECT_EQ(stops, run);
        EXPECT_EQ(animation->process(), 1);
        EXPECT_FALSE(animation->GetComponent<Image>()->IsEnabled());
        animation->StartPlay();
    }
}

TEST_F(SpriteSeries, APassPlayedOnceMayTakeItsObjectWithItAndNeedsFrames) {
    // The image starts disabled, so it also shows whether playing really began. Without sprites
    // nothing plays, and the object stays.
    const struct {
        const char* sprites;
        bool autoDestroy;
        bool plays;
        bool remains;
    } cases[] = {
        {"[Items/Sun, Items/Moon]", true, true, false},
        {"[Items/Sun, Items/Moon]", false, true, true},
        {"[]", false, false, true},
    };
    for (const auto& [sprites, autoDestroy, plays, remains] : cases) {
        const auto animation = Spawn(std::string(R"(
rect: {}
components:
  Image: {enabled: false}
  UiAnimation: {fSep: 0.1, loop: 0, aotoPlay: false, lSprites: )") +
                                     sprites + "}")
                                   ->GetComponent<UiAnimation>();
        animation->PlayOnce(autoDestroy);
        EXPECT_EQ(animation->doPlay, plays);
        EXPECT_EQ(animation->GetComponent<Image>()->IsEnabled(), plays);
        // One pass of two frames takes 0.2 s.
        Run(150ms);
        // At 150 ms the pass is still under way; at 300 ms it is over.
        EXPECT_TRUE(animation);
        Run(150ms);
        EXPECT_EQ(static_cast<bool>(animation), remains);
        // The reference is tested first because the object may be gone by now.
        EXPECT_FALSE(animation && animation->doPlay);
    }
    // Counted over all the cases: the empty list is the one that complains.
    EXPECT_EQ(CountLogged("has no sprites to play"), 1);
}

TEST_F(SpriteSeries, AFrameActionTakenBackIsGoneOnceAndTheOthersStay) {
    const auto animation = Spawn(R"(
rect: {}
components:
  Image: {}
  UiAnimation: {lSprites: [Items/Sun, Items/Moon], fSep: 0.1, loop: 0, aotoPlay: false})")
                               ->GetComponent<UiAnimation>();
    int twice = 0;
    int other = 0;
    // Actions are held by shared pointer because a std::function cannot be compared with another.
    // The pointer is what identifies the action to take back.
    const auto counted = std::make_shared<std::function<void()>>([&] { ++twice; });
    // Fails the test if it ever runs.
    const auto stranger = std::make_shared<std::function<void()>>([] { ADD_FAILURE(); });
    animation->RegistMovieEvent(0, counted);
    animation->RegistMovieEvent(0, counted);
    animation->RegistMovieEvent(0, std::make_shared<std::function<void()>>([&] { ++other; }));
    animation->RegistMovieEvent(1, stranger);

    // Takes back one of the two registrations, so the action still runs once in the single pass.
    animation->UnregistMovieEvent(0, counted);
    animation->UnregistMovieEvent(1, stranger);
    // The action is not on frame 0, and the series has no frame 5. Both calls must simply do
    // nothing.
    animation->UnregistMovieEvent(0, stranger);
    animation->UnregistMovieEvent(5, counted);
    animation->StartPlay();
    Run(0.5s);
    EXPECT_EQ(twice, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(SpriteSeries, SortedFramesPlayInTheOrderOfTheirNames) {
    const auto animation = Spawn(R"(
rect: {}
components:
  Image: {}
  UiAnimation: {lSprites: [Items/Sun, Icons/Hazard, Items/Moon], aotoPlay: false})")
                               ->GetComponent<UiAnimation>();
    // An empty entry has no name to compare, so sorting has to cope with it; it comes first.
    animation->lSprites.emplace_back();
    animation->SortSprite();
    std::vector<std::string> names;
    for (const Asset<Sprite>& sprite : animation->lSprites) {
        names.push_back(sprite ? sprite->Name() : "");
    }
    EXPECT_THAT(names, testing::ElementsAre("", "Icons/Hazard", "Items/Moon", "Items/Sun"));
}

TEST_F(SpriteSeries, AMessageForLaterWaitsForRealTimeAndNeedsSomeoneToAnswer) {
    const auto animation = Spawn(R"(
rect: {}
components:
  Image: {}
  UiAnimation: {lSprites: [Items/Sun, Items/Moon]})")
                               ->GetComponent<UiAnimation>();
    TimeManager::SetScale(0);
    RunFrames();
    // The message is matched to a method by its exact spelling, so the text must stay as it is. It
    // is due at 0.5 s, between the checks at 0.45 s and 0.55 s.
    animation->InvokeRealTime("Puase", 0.5f);
    Run(0.45s);
    EXPECT_TRUE(animation->doPlay);
    Run(0.1s);
    EXPECT_FALSE(animation->doPlay);

    // Without a delay the message is delivered during the call, before another frame runs. A
    // negative delay acts the same way, so the missing receiver is logged at once.
    animation->InvokeRealTime("StartPlay", 0);
    EXPECT_TRUE(animation->doPlay);
    animation->InvokeRealTime("Rewind", -1);
    EXPECT_EQ(CountLogged("The message Rewind has no receiver"), 1);
}

}  // namespace
}  // namespace kerbside
