#include "core/TimeManager.h"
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
    animation->RegistMovieEvent(0, std::make_shared<std::function<void()>>([&] { ++passes; }));
    animation->finishAction = [&] { ++stops; };
    TimeManager::SetScale(0);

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
        EXPECT_TRUE(animation);
        Run(150ms);
        EXPECT_EQ(static_cast<bool>(animation), remains);
        EXPECT_FALSE(animation && animation->doPlay);
    }
    EXPECT_EQ(CountLogged("has no sprites to play"), 1);
}

}  // namespace
}  // namespace kerbside
