/*
 * Checks a coin counter that counts towards the player's money, and a prize whose copy flies to
 * that counter. SetUp sets the money before it spawns the screen, so the counter begins at 500;
 * the tests then change the user data and read the text back.
 */
#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/rewards/GetRewardAnim.h"

namespace kerbside {
namespace {

class Rewards : public GameTest {
protected:
    void SetUp() override {
        SetCoins(500);
        screen = Spawn(R"(
template: UI/Canvas
children:
  - {name: Coins, template: UI/CoinCounter, rect: {anchor: top-right}}
  - {name: Prize, template: UI/Reward})");
        RunFrames();
    }

    static void SetCoins(int coins) { Main::Sington()->GetUserData()->money = coins; }
    RectTransform& Get(const std::string& path) const { return RectOf(*screen->FindChild(path)); }
    int Shown() const {
        return std::stoi(screen->FindChild("Coins/Amount")->GetComponent<Text>()->text);
    }

    Ref<SceneObject> screen;
};

TEST_F(Rewards, CoinsCountUpWithoutOvershootingThoughTimeStopsBetweenTwoLooks) {
    EXPECT_EQ(Shown(), 500);
    Run(200ms);
    TimeManager::SetScale(0);
    SetCoins(90000);

    std::vector<int> shown;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        shown.push_back(Shown());
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // Halfway from 500 to 90000 is 45250, so a count that jumped or stalled would miss this at the
    // 49th frame.
    EXPECT_NEAR(shown[48], 45000, 5000);
    EXPECT_EQ(shown.back(), 90000);
}

TEST_F(Rewards, ACounterHiddenInTheMiddleOfACountGoesOnWorking) {
    SetCoins(600);
    Run(800ms);
    screen->SetActive(false);
    // Hiding during the count must not leave a number from partway through on show.
    EXPECT_EQ(Shown(), 600);
    SetCoins(50);
    screen->SetActive(true);
    Run(1100ms);
    EXPECT_EQ(Shown(), 50);
}

TEST_F(Rewards, ARewardReachesTheCounterAndFadesThoughItsPanelHasClosed) {
    const auto prize = screen->FindChild("Prize");
    prize->GetComponent<GetRewardAnim>()->PlayAnim();
    const Ref<Transform> copy = prize->GetTransform().Child(1);
    Run(1100ms);
    // The copy is still in flight here, so it must not depend on the panel it came from.
    Destroy(prize);
    Run(800ms);
    const Vec3 counter = FindObject("CoinTarget")->GetTransform().Position();
    EXPECT_THAT(copy->Position(), IsNear(counter, 0.5f));
    const Rect digits = Get("Coins/Amount").ScreenRect();
    EXPECT_TRUE(RectOf(*copy).ScreenRect().Intersection(digits).IsEmpty());
    Run(200ms);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace kerbside
