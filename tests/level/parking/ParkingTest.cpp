/*
 * Puts a plain body with a ParkCube trigger into bays spawned from templates, and follows the time
 * held, the progress bar and the outcome as game time passes. Other tests ask a lot whether a
 * point lies inside it, shift a parked car within its bay, and switch a lot off and on to see what
 * becomes of its gate and map marker. The last one writes a small level, loads the scene and lets
 * the test driver play it to the end.
 */
#include "engine/physics/Body.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "level/hud/MiniMap.h"
#include "level/hud/MiniMapPoint.h"
#include "level/parking/ParkArea.h"
#include "level/parking/ParkInfo.h"
#include "level/parking/ParkingLotControl.h"
#include "level/parking/RandomBarrierCar.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/driver/TestDriver.h"
#include "support/GameTest.h"
#include "world/props/DoorTrigger.h"
#include "world/roads/Map.h"
#include "world/roads/RoadMapCreator.h"

namespace kerbside {
namespace {

class Parking : public GameTest {
protected:
    // Sets the pose outright, so the car does not cross the ground in between. Only x and the yaw
    // in degrees vary.
    void Park(float x, float yaw = 0) {
        car->GetTransform().SetPose({x, 0, 0}, FromAngles({0, yaw, 0}));
    }

    // Empty when no bar is in the scene, which is how the tests see that it has gone.
    static Ref<ParkInfo> Bar() { return FindComponent<ParkInfo>(); }

    // Spawned afresh for each test at the origin, where the bays are spawned too, so a test starts
    // with the car already in its bay. Gravity is off because there is no ground to stand on.
    Ref<SceneObject> car = Spawn(R"(
components: {Body: {gravity: false}}
children: [{name: ParkCube, components: {Collider: {trigger: true, size: [2, 2, 3]}}}]
)");
};

TEST_F(Parking, MovingOrTouchingASideStartsTheHoldAgain) {
    const auto bay = Spawn("template: Steps/Parts/OneWayBay")->GetComponent<ParkArea>();
    Run(1s);
    // Half full after one second, which makes the whole hold two seconds.
    EXPECT_NEAR(Bar()->bar->fillAmount, 0.5, 0.05);

    // In a tenth of a second this covers only 1.5 cm, so it is the motion that clears the time and
    // not leaving the bay.
    car->GetComponent<Body>()->SetVelocity({0, 0, 0.15f});
    Run(0.1s);
    EXPECT_EQ(bay->time, 0);
    car->GetComponent<Body>()->SetVelocity({});
    // The trigger is 2 wide, so it now reaches from 0.6 to 2.6 and touches a side. Three seconds
    // would be enough for a full hold, yet the time stays at 0.
    Park(1.6f);
    Run(3s);
    EXPECT_EQ(bay->time, 0);

    Park(0);
    // Just short of the two seconds, which shows that the hold began again from nothing.
    Run(1.9s);
    EXPECT_FALSE(bay->succeed);
    Run(1s);
    EXPECT_TRUE(bay->succeed);
    EXPECT_FALSE(Bar());
    EXPECT_EQ(CountLogged("停车成功"), 1);
}

TEST_F(Parking, StandingAskewOrBeingLiftedAwayKeepsTheTimeHeld) {
    const auto bay = Spawn("template: Steps/Parts/OneWayBay")->GetComponent<ParkArea>();
    Run(1s);
    // Turned by 50 degrees the car gains no time, but loses none either. The jump to x = 30 then
    // takes it out without touching a side, so the first second is still there at the end.
    Park(0, 50);
    Run(3s);
    Park(30);
    Run(1s);
    EXPECT_FALSE(Bar());
    EXPECT_NEAR(bay->time, 1, 0.1);
}

TEST_F(Parking, AMissionPointsBayWorksWithoutABar) {
    const auto point = Spawn("children: [{template: Steps/Parts/OneWayBay}]");
    // The parent's name is all that sets this bay apart from the ones above. It is given before
    // any frame runs.
    point->SetName("MissionPointLoad(Clone)");
    Run(1s);
    EXPECT_FALSE(Bar());
    Run(1.2s);
    EXPECT_TRUE(point->GetComponentInChildren<ParkArea>()->succeed);
}

TEST_F(Parking, TheSecondKindOfBayTakesAVehicleFacingEitherWay) {
    const auto bay = Spawn(R"(
template: Steps/Parts/Bay
components:
  ParkArea2: {center: Centre, Sides: [Left, Right, Front, Back]}
  ParkActions: {onParked: {object: Sign, call: SceneObject.SetActive, value: false}}
)");
    // The car faces backwards here, and the hold still completes. The outcome is read from the
    // action, which switches the sign off.
    Park(0, 180);
    Run(2.2s);
    EXPECT_FALSE(bay->FindChild("Sign")->IsActive());
}

TEST_F(Parking, ALotIsMadeOfWholePairsOfCorners) {
    // The corners are taken two by two, in either order: A and B span x from 0 to 4, C and D from
    // 10 to 12. E has no partner and encloses nothing, so even its own spot at x = 20 is outside.
    // An edge counts as inside, as x = 4 shows, and the height of 50 plays no part.
    const auto lot = Spawn(R"(
components: {ParkingLotControl: {rangeLimit: [A, B, C, D, E]}}
children:
  - {name: A, position: [4, 0, 4]}
  - {name: B}
  - {name: C, position: [10, 0, 0]}
  - {name: D, position: [12, 0, -2]}
  - {name: E, position: [20, 0, 0]}
)")
                         ->GetComponent<ParkingLotControl>();
    for (const auto& [x, inside] :
         {std::pair{4.f, true}, {7.f, false}, {11.f, true}, {20.f, false}}) {
        car->GetTransform().SetPosition({x, 50, 0});
        EXPECT_EQ(lot->IsParkAreaInParkingLot(car->GetTransform()), inside) << x;
    }
}

TEST_F(Parking, AParkedCarBacksToTheEndOfTheBay) {
    const auto parked =
        Spawn("{rotation: [0, 90, 0], components: {RandomBarrierCar: {currentLength: 4}}}");
    // A car of length 4 in a bay of length 10 has (10 - 4) / 2 = 3 to spare at each end. After the
    // quarter turn forward is +x, so backing up leads to x = -3.
    parked->GetComponent<RandomBarrierCar>()->AdjustParkingAreaBarrierCarPosition(10);
    EXPECT_THAT(parked->GetTransform().Position(), IsNear(Vec3(-3, 0, 0), 1e-4f));
}

TEST_F(Parking, ALotSwitchedOffKeepsItsGateDownAndLosesItsMarker) {
    const auto lot = Spawn(R"(
template: Roads/Tiles/End
overrides: {Gate: {components: {MiniMapPoint: {}}}})")
                         ->GetComponent<ParkingLotControl>();
    const auto door = lot->entranceDoorTrigger;
    const auto visitor =
        Spawn("{name: car1, layer: Player, components: {Body: {kinematic: true}, Collider: {}}}");
    // Goes far away first, so that each call is a new arrival at the gate, even when the car stood
    // there after the last one.
    const auto driveUp = [&] {
        visitor->GetTransform().SetPosition({0, 1, 200});
        Run(0.2s);
        visitor->GetTransform().SetPosition({0, 1, 55});
        Run(0.2s);
        return door->inOpenFlag;
    };
    ASSERT_TRUE(lot->entranceMiniMapPoint);
    EXPECT_FALSE(lot->entranceMiniMapPoint->IsEnabled());
    // The end lot has no exit, which the switch passes over.
    ASSERT_FALSE(lot->exitDoorTrigger);

    lot->ToggleDoorTrigger(false);
    EXPECT_FALSE(driveUp());
    EXPECT_FALSE(lot->IsEnabled());
    EXPECT_FALSE(lot->entranceMiniMapPoint);

    // Switching on again restores the lot and its gate.
    lot->ToggleDoorTrigger(true);
    EXPECT_TRUE(lot->IsEnabled());
    EXPECT_TRUE(driveUp());
}

TEST_F(Parking, ALevelsLastLotShowsItsGateOnTheMapUntilItOpens) {
    WriteAsset("templates/Level/Level2.yaml", R"(
template: Level/Base
with:
  route: [Straight]
  steps: [{prefab: Steps/Start}, {prefab: Steps/PlacePlayer, place: Start/Player},
          {prefab: Steps/Park, place: End/BayAhead}, {prefab: Steps/Success}]
)");
    // The level's file and these settings must be in place before the scene loads, for it to start
    // with this level.
    Preferences::SetInt("IsInterstitialOpen", 0);
    Preferences::SetInt("UserData_nowlevel", 2);
    LoadScene("ingameDay");
    Run(1s);

    const std::vector<Ref<Map>>& tiles = FindComponent<RoadMapCreator>()->loadmap;
    const Ref<ParkingLotControl> start = tiles.front()->GetComponent<ParkingLotControl>();
    const Ref<ParkingLotControl> end = tiles.back()->GetComponent<ParkingLotControl>();
    // True only if the point is listed exactly once and its picture exists and is visible, so a
    // marker registered twice fails as well.
    const auto onMap = [](const Ref<MiniMapPoint>& point) {
        return point && std::ranges::count(MiniMap::single->points, point) == 1 &&
               point->inMiniMapUI && point->inMiniMapUI->GetObject().IsActiveInHierarchy();
    };
    // The player starts at the first lot's open gate, and makes for the last one's.
    ASSERT_TRUE(start && end);
    EXPECT_FALSE(start->entranceMiniMapPoint);
    const Ref<MiniMapPoint> gate = end->entranceMiniMapPoint;
    ASSERT_TRUE(onMap(gate));
    EXPECT_EQ(&gate->GetTransform(), end->entrance.Get());

    playtest::TestDriver driver;
    const Ref<DoorTrigger> door = end->entranceDoorTrigger;
    // The second condition ends the loop if the drive is over before the gate opens.
    while (!door->inOpenFlag && !playtest::TestDriver::IsLevelOver()) {
        EXPECT_TRUE(onMap(gate));
        driver.Drive();
        RunFrames();
    }
    // Gives the marker time to be destroyed once the gate has opened, after which the reference
    // held here reads as empty too.
    RunFrames(2);
    EXPECT_FALSE(gate);
    EXPECT_FALSE(end->entranceMiniMapPoint);
    while (!playtest::TestDriver::IsLevelOver()) {
        driver.Drive();
        RunFrames();
    }
    EXPECT_TRUE(CarParkGameRule::single->iswin);
}

}  // namespace
}  // namespace kerbside
