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

}  // namespace
}  // namespace kerbside
