/*
 * Plays a chase in a real level and checks how thieves run, how an arrest holds up everything else
 * and how the vehicle is set beside the road. The fixture writes the level and the vehicle to
 * Preferences before it loads the scene, then lets the opening pass. Tests steer by PutVehicle,
 * which moves the vehicle next to a component and waits a moment for the reaction.
 */
#include "engine/animation/Figure.h"
#include "engine/physics/Car.h"
#include "engine/storage/Preferences.h"
#include "level/camera/SmoothFollow.h"
#include "level/rule/CarParkGameRule.h"
#include "support/GameTest.h"
#include "world/chase/ChaseTriggers.h"
#include "world/chase/ThiefRoadContorller.h"
#include "world/chase/normalRobberMove.h"
#include "world/chase/playCrashAnim.h"

namespace kerbside {
namespace {

/// Level 5 in the double-decker, just after its opening. The first thief runs along +Z.
class InAChase : public GameTest {
protected:
    InAChase() {
        Preferences::SetInt("IsInterstitialOpen", 0);
        Preferences::SetInt("UserData_nowlevel", 5);
        Preferences::SetString("UserData_nowcar", "car8");
        LoadScene("ingameDay");
        Run(6.5s);
        rule = CarParkGameRule::single;
        thieves = ThiefRoadContorller::instance()->Robbers;
    }

    void PutVehicle(const Component& near, Vec3 offset = {}) {
        rule->userCar->GetTransform().SetPosition(near.GetTransform().Position() + offset);
        Run(0.2s);
    }

    Ref<CarParkGameRule> rule;
    std::vector<Ref<normalRobberMove>> thieves;
};

TEST_F(InAChase, OnlyTheFirstFrightGivesABurst) {
    const auto metresInASecond = [&] {
        const Vec3 from = thieves[0]->GetTransform().Position();
        Run(1s);
        return Distance(from, thieves[0]->GetTransform().Position());
    };
    EXPECT_LT(metresInASecond(), 0.1);
    PutVehicle(*thieves[0], {0, 0, -20});
    EXPECT_NEAR(metresInASecond(), 17, 0.5);
    // Lets the burst die down, so that the second fright is measured from ordinary running: 7 m in
    // a second instead of 17.
    Run(2s);
    PutVehicle(*thieves[0], {0, 0, -20});
    EXPECT_NEAR(metresInASecond(), 7, 0.5);
}

TEST_F(InAChase, TheOthersWaitOutAnArrestUnseenAndUncaught) {
    PutVehicle(*thieves[0]);
    // The first thief's arrest is still going on, so touching the second one now must not count.
    PutVehicle(*thieves[1]);
    PutVehicle(*thieves[0], {0, 0, -10});
    Run(1.2s);
    EXPECT_EQ(rule->followCamera->cameraName, "Camera6");
    EXPECT_FALSE(thieves[1]->IsCaught());
    EXPECT_EQ(thieves[1]->moveSpeed, 0);
    EXPECT_FALSE(thieves[1]->GetComponent<Figure>()->IsEnabled());

    Run(2s);
    EXPECT_EQ(rule->ThiefCatch, 1);
    EXPECT_FALSE(thieves[0]->GetObject().IsActive());
    EXPECT_TRUE(thieves[1]->GetComponent<Figure>()->IsEnabled());
    // With the arrest over, the same contact that was ignored before now catches him.
    PutVehicle(*thieves[1]);
    EXPECT_TRUE(thieves[1]->IsCaught());
}

TEST_F(InAChase, ControlStaysOffWhenTimeRunsOutDuringAnArrest) {
    PutVehicle(*thieves[0]);
    // Leaves one second on the clock, so time runs out while the arrest is playing. The arrest
    // still counts, but its end must not hand control back.
    rule->time = 1;
    Run(4s);
    EXPECT_EQ(rule->ThiefCatch, 1);
    EXPECT_FALSE(rule->userCar->canControl);
}

TEST_F(InAChase, TheVehicleSnapsBesideTheThiefsStretchIfHeIsOnOne) {
    playCrashAnim& catcher = *rule->userCar->GetComponent<playCrashAnim>();
    catcher.fixRate = 5;
    catcher.CrashThief = thieves[0];
    thieves[0]->RoadPoints.resize(2);
    thieves[0]->RoadPoints[0]->SetPosition({0, 0, 0});
    thieves[0]->RoadPoints[1]->SetPosition({0, 0, 40});
    const Vec3 before{8, 1, 5};
    // The index names the end of the stretch, so only 1 has a point on both sides: 0 has none
    // before it, and 2 is past the list of two. For index 1 the vehicle keeps its 5 along the road
    // and its height of 1, and moves from x = 8 to -5, which is fixRate to the side.
    for (const int index : {0, 1, 2}) {
        thieves[0]->RoadPointsIndex = index;
        catcher.GetTransform().SetPosition(before);
        catcher.FixPosition();
        EXPECT_THAT(catcher.GetTransform().Position(),
                    IsNear(index == 1 ? Vec3(-5, 1, 5) : before, 0.01f));
    }
}

TEST_F(InAChase, TheDecoyTurnsToCardboardFromCloseBy) {
    const Ref<dollheck> decoy = FindComponent<dollheck>();
    EXPECT_FALSE(decoy->doll->IsActive());
    PutVehicle(*decoy);
    EXPECT_TRUE(decoy->doll->IsActive());
    EXPECT_FALSE(decoy->thief1->IsEnabled() || decoy->thief2->IsEnabled());
}

}  // namespace
}  // namespace kerbside
