/*
 * Plays free mode on an empty field and checks that coins are paid and charged exactly once.
 * Offers to save the player, the finish, a thief and reward animations each change the balance in
 * the user data, and the tests read it back after repeated calls, lapses, scene changes and a
 * restart. Several payments arrive only after an animation, so the tests let time run before they
 * look.
 */
#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "level/freemode/FreeModeEndRewardPanelW.h"
#include "level/freemode/FreeModeThief.h"
#include "level/freemode/RewardResponses.h"
#include "level/freemode/SaveMePanel.h"
#include "level/rule/CarParkGameRule.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

/// Free mode on a bare field, with the vehicle at the origin and facing +Z.
class FreeMode : public GameTest {
protected:
    // The template, preferences and coins have to be in place before the scene loads, and the rule
    // is fetched only after it has run for a while.
    FreeMode() {
        WriteAsset(
            "templates/Level/LevelFree.yaml",
            "{layer: Ground, components: {Collider: {centre: [0, -1, 0], size: [200, 2, 200]}}}");
        Preferences::SetInt("FristTime_Set", 1);
        Preferences::SetInt("IsFreeMode", 1);
        Preferences::SetInt("IsInterstitialOpen", 0);
        Preferences::SetInt("UserData_nowlevel", 2);
        Main::Sington()->isFirstFree = false;
        SetCoins(1000);
        LoadScene("ingameDay");
        Run(0.5s);
        rule = CarParkGameRule::single;
    }

    static int Coins() { return Main::Sington()->GetUserData()->money; }
    static void SetCoins(int coins) { Main::Sington()->GetUserData()->money = coins; }

    // Puts up an offer whose two outcomes are counted in the fixture: the first callback is a
    // save, the second a lapse.
    SaveMePanel& Offer(int price) {
        SaveMePanel& offer = SaveMePanel::Push();
        offer.SetWaitSaveMe(
            price, [this] { ++saves; }, [this] { ++lapses; });
        return offer;
    }

    /// A finish line across the vehicle.
    void CrossFinish(const std::string& layers) {
        // The trigger is spawned around the origin, where the vehicle already stands, so nothing
        // has to be driven. The layers are pasted in as YAML and may be a name or a list.
        Spawn(
            "{components: {Collider: {trigger: true, size: 4}, FreeModeSucceedTrigger: "
            "{triggerLayer: " +
            layers + "}}}");
        Run(0.1s);
    }

    Ref<CarParkGameRule> rule;
    int saves = 0;
    int lapses = 0;
};

TEST_F(FreeMode, ASaveIsPaidForOnceAndOnlyWithEnoughCoins) {
    // One coin too many for the 1000 at hand. The refusal leaves the game standing still.
    Offer(1001).OnCashBuy();
    EXPECT_TRUE(Logged("Don't have enough money!!"));
    EXPECT_EQ(TimeManager::Scale(), 0);

    SaveMePanel& offer = Offer(500);
    Run(4.9s);
    offer.OnCashBuy();
    // The second purchase, the success and the lapse all reach an offer already settled, and none
    // may charge or count again: 1000 - 500 = 500.
    offer.OnCashBuy();
    offer.SucceedSaveMe();
    offer.WaitOver();
    Run(1s);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(TimeManager::Scale(), 1);

    Offer(500).OnCashBuy();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(saves, 2);
    // Neither the late WaitOver nor the refused first offer counts as a lapse.
    EXPECT_EQ(lapses, 0);
}

TEST_F(FreeMode, EveryOfferLastsFiveSecondsEvenAfterAFrozenOne) {
    SaveMePanel& frozen = Offer(1);
    Run(2.2s);
    frozen.Pause();
    Run(10s);
    // 5 - 2.2 = 2.8 seconds remain, shown as 3; below, the last 0.1 shows as 0. The ten seconds
    // spent paused take nothing off.
    EXPECT_EQ(frozen.timeText->text, "3");
    frozen.SucceedSaveMe();

    for (const double rate : {15, 60, 144}) {
        framesPerSecond = rate;
        lapses = 0;
        SaveMePanel& offer = Offer(1);
        EXPECT_EQ(offer.timeText->text, "5");
        Run(4.9s);
        EXPECT_EQ(offer.timeText->text, "0") << rate;
        EXPECT_EQ(lapses, 0) << rate;
        // Now 5.15 s have passed, which leaves room for a couple of frames even at 15 a second.
        Run(0.25s);
        // Buying after the lapse must neither charge nor cause a second one.
        offer.OnCashBuy();
        EXPECT_EQ(lapses, 1) << rate;
    }
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(FreeMode, TheFinishNeedsExactlyTheVehiclesLayerAndPaysOnce) {
    // Both masks contain the vehicle's layer, but neither is that layer alone.
    CrossFinish("all");
    CrossFinish("[Player, Ground]");
    EXPECT_FALSE(FindComponent<FreeModeEndRewardPanelW>());

    CrossFinish("Player");
    const auto panel = FindComponent<FreeModeEndRewardPanelW>();
    ASSERT_TRUE(panel);
    // Read now, since the panel will be gone by the time the coins are compared.
    const int prize = panel->coinNumber;
    rule->OutSide();
    EXPECT_FALSE(FindComponent<SaveMePanel>());
    Run(4.2s);
    // Asks for the reward again after the wait; the balance below allows for one prize only.
    panel->GetReward();
    Run(2s);
    EXPECT_FALSE(panel) << "the panel closes once the coins have flown";
    EXPECT_EQ(Coins(), 1000 + prize);
    EXPECT_EQ(rule->freeModeCashReward_Total, prize);
}

TEST_F(FreeMode, CoinsInFlightSurviveLeavingAndQuitting) {
    rule->OnFreeModeCheckPointEnter();
    CrossFinish("Player");
    // The checkpoint's 100 and the finish prize are both owed, yet the balance has not moved.
    const int owed = 100 + FindComponent<FreeModeEndRewardPanelW>()->coinNumber;
    EXPECT_EQ(Coins(), 1000);
    LoadScene("ingameDay");
    Run(0.5s);
    EXPECT_EQ(Coins(), 1000 + owed);

    // The new scene has its own rule, so the fixture's is not used. Another 100 is in flight when
    // the game quits.
    CarParkGameRule::single->OnFreeModeCheckPointEnter();
    Restart();
    EXPECT_EQ(Coins(), 1100 + owed);
}

TEST_F(FreeMode, AThiefKeepsNearHisHomeAndPaysOnce) {
    const Vec3 post{0, 0, 30};
    const auto thief =
        Spawn("{template: Town/Thief, position: [0, 0, 30]}")->GetComponent<FreeModeThief>();
    float furthest = 0;
    for (int second = 0; second < 60; ++second) {
        Run(1s);
        furthest = std::max(furthest, Distance(thief->GetTransform().Position(), post));
    }
    // He must have moved, but not strayed.
    EXPECT_GT(furthest, 1);
    EXPECT_LT(furthest, 3);

    for (int ram = 0; ram < 2; ++ram) {
        // From 5 m away at 10 m/s the vehicle needs about half a second to reach him. The first
        // ram pays 400, the second nothing.
        rule->userCar->GetTransform().SetPosition(thief->GetTransform().Position() -
                                                  axis::forward * 5.f);
        rule->userCar->GetBody().SetVelocity({0, 0, 10});
        Run(1s);
        EXPECT_EQ(Coins(), 1400);
    }
    Run(4s);
    EXPECT_FALSE(thief);
}

TEST_F(FreeMode, RewardsArePaidAndCountedUp) {
    const auto responses = Spawn(R"(
        template: UI/Canvas
        components:
          RewardResponses: {cashAnim: Flight, cashAnimText: Flight/Amount, TargetText: Reward,
                            TargetTotalText: Total, TargetMultiText: Multi}
        children:
          - {name: Flight, template: UI/Reward}
          - {name: Reward, template: UI/Label, with: {text: "125"}}
          - {name: Total, template: UI/Label, with: {text: "300"}}
          - {name: Multi, template: UI/Label, with: {text: x1}})")
                               ->GetComponent<RewardResponses>();
    const auto figures = [&] {
        return responses->TargetText->text + " " + responses->TargetTotalText->text + " " +
               responses->TargetMultiText->text;
    };
    // With game time stopped, the animations must still run to their end.
    TimeManager::SetScale(0);
    // Half of the 125 is 62.5 and the half coin is dropped: 125 + 62 = 187, 300 + 62 = 362, and
    // the multiplier rises from 1 to 1.5.
    responses->CoinRewardWithAnim(0.5f);
    EXPECT_EQ(Coins(), 1062);
    Run(4.2s);
    EXPECT_EQ(figures(), "187 362 x1.5");

    // A plain count adds 13 to both sums and leaves the multiplier alone.
    responses->CoinCountRewardWithAnim(13);
    Run(4.2s);
    EXPECT_EQ(figures(), "200 375 x1.5");

    responses->CoinReward(25);
    // Unlike the first reward, this one reaches the balance only after its animation.
    EXPECT_EQ(Coins(), 1075);
    Run(2.1s);
    EXPECT_EQ(Coins(), 1100);
}

TEST_F(FreeMode, TheSampleAsksFourThousandAndMayLapse) {
    Make<SaveMeExmple>()->Test();
    EXPECT_EQ(FindComponent<SaveMePanel>()->coinPriceText->text, "4000");
    Run(6s);
    EXPECT_FALSE(FindComponent<SaveMePanel>());
}

}  // namespace
}  // namespace kerbside
