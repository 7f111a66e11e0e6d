/*
 * Checks which parts of the unlock panel show for each type, that a purchase goes through although
 * an analytics action fails, and that a shaken padlock regains its shape. The panel is spawned
 * with six named children as its parts, and ShownParts lists the active ones in child order.
 */
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "frontend/unlock/UnlockAnimate.h"
#include "frontend/unlock/UnlockTypePanel.h"
#include "support/GameTest.h"

namespace kerbside {

namespace {

class UnlockPanel : public GameTest {
protected:
    std::string ShownParts() const {
        std::string names;
        for (const auto& part : panel->GetTransform().Children()) {
            if (part->GetObject().IsActive()) names += part->Name() + " ";
        }
        return names;
    }

    // A completed purchase calls Pay with 7, which leaves a trace in the player's money.
    Ref<UnlockTypePanel> panel = Spawn(R"(
        components:
          UnlockTypePanel:
            {unlockTypesRoot: ways, coinUnlockRoot: coins, watchUnlockRoot: video,
             unlockTypeMaskRoot: owned, coinUnlockMaskRoot: paid, watchUnlockMaskRoot: watched,
             successAdditionAction: {call: CoinReward.Pay, value: 7}}
          CoinReward: {}
        children: [{name: ways}, {name: coins}, {name: video}, {name: owned}, {name: paid}, {name: watched}])")
                                     ->GetComponent<UnlockTypePanel>();
};

TEST_F(UnlockPanel, ItShowsTheWaysThatTheTypeAllows) {
    // One panel goes through all the rows, so each call must also hide what the row before it
    // showed. An empty type allows both ways and None neither, while an unlocked Coin shows just
    // the owned and paid masks.
    const struct {
        const char* type;
        bool locked;
        const char* shown;
    } cases[] = {
        {"CoinAndWatchAd", true, "ways coins video "},
        {"Coin", true, "ways coins "},
        {"WatchAd", true, "ways video "},
        {"", true, "ways coins video "},
        {"None", true, "ways "},
        {"Coin", false, "owned paid "},
    };
    for (const auto& [type, locked, shown] : cases) {
        panel->SetUnlockType(type, locked);
        EXPECT_EQ(ShownParts(), shown) << type;
    }
}

TEST_F(UnlockPanel, BrokenAnalyticsOrAMissingCallbackDoNotStopAPurchase) {
    const auto player = Main::Sington()->GetUserData();
    player->money = 50;
    panel->SetUnlockData("Coin", true, 50, {});
    panel->SetUnlockAnalyticsAction([] { throw std::runtime_error("offline"); }, {}, {}, {});
    panel->UnLockByCashBuy();
    // The price takes all 50 coins and Pay adds 7, so 50 - 50 + 7 = 7 shows that both steps ran
    // despite the exception.
    EXPECT_EQ(player->money.Get(), 7);
}

TEST_F(UnlockPanel, EachPieceOfAPadlockSpringsBackToItsOwnSize) {
    const auto lock = Spawn(R"(
        components: {UnlockAnimate: {list: [A, B, C]}}
        children: [{name: A}, {name: B, scale: 2}, {name: C, scale: 3}])")
                          ->GetComponent<UnlockAnimate>();
    RunFrames();
    lock->shake();
    RunFrames();
    EXPECT_LT(lock->list[2]->LocalScale().x, 3);
    Run(1s);
    // The pieces start at scales 1, 2 and 3, so springing back to one common size would fail here.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lock->list[i]->LocalScale().x, i + 1, 1e-3);
}

}  // namespace

}  // namespace kerbside
