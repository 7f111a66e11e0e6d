/*
 * Checks in the loaded first level how a guide car and a door react to the player's speed. The
 * fixture takes the player's car from the game rule half a second after loading, and the tests
 * then set its velocity directly.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "level/rule/CarParkGameRule.h"
#include "support/GameTest.h"
#include "world/props/DoorTrigger.h"
#include "world/traffic/NPCCarGuider.h"
#include "world/traffic/NPCSpeedControl.h"

namespace kerbside {
namespace {

/// The first level, with the player standing in the start lot and facing +Z.
class WithThePlayer : public GameTest {
protected:
    WithThePlayer() {
        LoadScene("ingameDay");
        Run(0.5s);
        player = CarParkGameRule::single->userCar;
    }

    Ref<Car> player;
};

TEST_F(WithThePlayer, TheGuideCarWantsToStayTwentyMetresAhead) {
    const auto control = CarParkGameRule::single->NPCCar->GetComponent<NPCSpeedControl>();
    // In the rows at 10, 2 and 25 m the result is the player's speed plus what is missing to 20 m:
    // 5 + 10 = 15, 15 + 18 = 33, 12 - 5 = 7. At 22 m and speed 30 it is 20, not 28, and a player
    // who stands or rolls back gives 0.
    const struct {
        float distance;
        float playerSpeed;
        float wanted;
    } cases[] = {{30, 0, 0}, {10, 5, 15}, {2, 15, 33}, {22, 30, 20}, {25, 12, 7}, {5, -1, 0}};
    for (const auto& [distance, playerSpeed, wanted] : cases) {
        control->GetTransform().SetPosition(player->GetTransform().Position() +
                                            axis::forward * distance);
        // The fall of 3 must not count as speed: the length of (0, -3, 5) is 5.83, far outside the
        // tolerance.
        player->GetBody().SetVelocity({0, -3, playerSpeed});
        control->SpeedControl();
        EXPECT_NEAR(control->taragetSpeed, wanted, 0.01) << distance << " m";
    }
}

TEST_F(WithThePlayer, ADoorSlowsThePlayerOnceOnEntering) {
    const auto door = Spawn(R"({position: [3, 1, 16], components: {
                                Collider: {trigger: true}, DoorTrigger: {targetLayerName: Player}}})")
                          ->GetComponent<DoorTrigger>();
    player->GetBody().SetVelocity({0, 0, 10});
    ASSERT_TRUE(RunUntil([&] { return door->inOpenFlag; }, 2s));
    EXPECT_THAT(player->GetBody().Velocity(), IsNear(Vec3(0, 0, 2), 0.1f));

    // The car is still at the door with its flag set, so a second slowing would show here.
    player->GetBody().SetVelocity({0, 0, 6});
    RunFrames(3);
    EXPECT_GT(player->GetBody().Velocity().z, 5);
}

}  // namespace
}  // namespace kerbside
