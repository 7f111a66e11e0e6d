/*
 * Runs the roadside props for short spans of simulated time and checks what they do: parked cars,
 * start points, gates, station doors, lamps and markers. Triggers are set off by spawning bodies
 * with colliders near them, and the timed props are read at chosen moments. Tests that repeat a
 * scene destroy what they spawned before the next round, because leftovers would be found or stood
 * upon again.
 */
#include <set>

#include <fmt/format.h>

#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "support/GameTest.h"
#include "world/props/Beacons.h"
#include "world/props/DoorTrigger.h"

namespace kerbside {
namespace {

using Props = GameTest;

TEST_F(Props, AParkedCarReplacesItsMarkerOnTheHighestGroundWithinReach) {
    // A slab 0.4 thick centred on 0 has its top at 0.2, where the car should land. From height 3
    // that top is out of reach and the car ends one below its marker, at 2. A trigger counts as
    // ground if it is called SoftGround; the one called Zone does not, so the car goes to 0.7 - 1
    // = -0.3.
    const struct {
        const char* slab;
        float markerHeight;
        float carHeight;
    } cases[] = {
        {"name: Road, components: {Collider: {size: [9, 0.4, 9]}}", 0.7f, 0.2f},
        {"name: Road, components: {Collider: {size: [9, 0.4, 9]}}", 3, 2},
        {"name: SoftGround, components: {Collider: {size: [9, 0.4, 9], trigger: true}}", 0.7f,
         0.2f},
        {"name: Zone, components: {Collider: {size: [9, 0.4, 9], trigger: true}}", 0.7f, -0.3f},
    };
    for (const auto& [slab, markerHeight, carHeight] : cases) {
        const auto lot = Spawn(fmt::format(R"(children: [
            {{layer: Ground, {}}},
            {{name: Marker, template: Roads/ParkedCar, position: [1, {}, 0], rotation: [0, 90, 0]}}])",
                                           slab, markerHeight));
        // The swap is delayed: the marker must still be there after 0.15 seconds and be gone after
        // 0.3.
        Run(0.15s);
        ASSERT_TRUE(lot->FindChild("Marker"));
        Run(0.15s);
        ASSERT_FALSE(lot->FindChild("Marker"));
        // Once the marker has gone, the slab is child 0 and the new car child 1.
        const Ref<Transform> car = lot->GetTransform().Child(1);
        EXPECT_THAT(car->Position(), IsNear(Vec3(1, carHeight, 0), 0.001f)) << slab;
        // The marker's quarter turn is handed on to the car.
        EXPECT_THAT(car->Forward(), IsNear(axis::right, 0.001f));
        DestroyNow(lot);
    }
}

TEST_F(Props, EveryStartPointCanBeTheOneThatStays) {
    std::set<float> kept;
    // The x of a point tells which one stayed. If both are equally likely, 20 rounds miss one of
    // them about twice in a million runs. The empty entry in the list must never be the choice, or
    // no start point would be found.
    for (int round = 0; round < 20; ++round) {
        const auto holder = Spawn(R"(
components: {RandomStopPosition: {stopPoints: [A, ~, B]}}
children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0], active: false}])");
        RunFrames();
        const auto start = FindObject("CarStartPoint");
        ASSERT_TRUE(start);
        EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
        kept.insert(start->GetTransform().Position().x);
        // Otherwise the next round could find this point instead of its own.
        DestroyNow(start);
    }
    EXPECT_THAT(kept, testing::ElementsAre(1, 2));
}

TEST_F(Props, AGateRisesOnlyForASolidCarOnItsLayerAndFallsBehindIt) {
    const auto lot = Spawn("template: Roads/Tiles/End");
    const auto door = lot->GetComponentInChildren<DoorTrigger>();
    const Transform& arm = lot->FindChild("Gate/Right/Arm")->GetTransform();
    // Puts a kinematic visitor at the gate and gives the physics and the arm 1.5 seconds. The
    // tripled braces print one literal brace in front of the inserted keys.
    const auto approach = [&](const char* keys, bool trigger) {
        const auto visitor =
            Spawn(fmt::format("{{{}, position: [0, 1, 55], components: {{Body: {{kinematic: "
                              "true}}, Collider: {{trigger: {}}}}}}}",
                              keys, trigger));
        Run(1.5s);
        return visitor;
    };

    // These three visitors differ from the car that opens the gate in one respect apiece: the
    // name, the layer, or being a trigger.
    approach("name: bicycle, layer: Player", false);
    approach("name: car1, layer: Default", false);
    approach("name: car1, layer: Player", true);
    EXPECT_FALSE(door->inOpenFlag);

    const auto car = approach("name: car1, layer: Player", false);
    EXPECT_TRUE(door->inOpenFlag);
    EXPECT_GT(Angle(arm.Up(), axis::up), 45);

    // Moving the car 55 away along z takes it out of the trigger, after which the arm must come
    // back upright.
    car->GetTransform().SetPosition({0, 1, 0});
    Run(1.5s);
    EXPECT_NEAR(Angle(arm.Up(), axis::up), 0, 0.1);
}

TEST_F(Props, StationDoorsLeaveTheirParentAndOpenForAnything) {
    const auto station = Spawn(R"(
children:
  - {name: Wing, components: {UITween: {tweenType: uiScale, showTargetScale: 2}}}
  - name: Bay
    children: [{name: Door, components: {Collider: {trigger: true}, StationDoor: {doors: [/Wing]}}}])");
    // The door was nested under Bay, so finding it by its bare name shows that it now hangs
    // directly under the station.
    EXPECT_TRUE(station->FindChild("Door"));
    // A visitor with no name and no layer is enough here, unlike at the gate. It appears at the
    // origin, where the door's trigger is.
    Spawn("components: {Body: {kinematic: true}, Collider: {}}");
    Run(1s);
    EXPECT_EQ(station->FindChild("Wing")->GetTransform().LocalScale(), Vec3(2));
}

TEST_F(Props, LampsAndMarkersKeepTheirRhythms) {
    const auto props = Spawn(R"(
components: {Light_OnOff: {light: Bulb}, Flare: {}, AlarmLamp: {light: .}, Light: {}, LightChange: {}}
children:
  - {name: Bulb}
  - {name: Door, model: Scenery/Road/Cone, components: {ColorDoor: {}}}
  - {name: Marker, model: Scenery/Road/Cone, components: {Pai: {}}})");
    const auto bulb = props->FindChild("Bulb");

    // The runs add up, so the readings are taken at 0.6, 0.8, 1.5 and 2 seconds. The bulb is off,
    // on and off again at the first, third and last of them. Changing one span shifts the later
    // readings too.
    Run(0.6s);
    EXPECT_FALSE(bulb->IsActive());
    EXPECT_THAT(props->GetComponentInChildren<ColorDoor>()->mat->colour.ToVector(),
                IsNear(Vec4(0, 0.5f, 0, 0.5f), 0.08f));
    EXPECT_THAT(props->GetComponent<Flare>()->colour.ToVector(), IsNear(Vec4(1), 0.08f));
    Run(0.2s);
    EXPECT_NEAR(props->GetComponentInChildren<Pai>()->mat->colour.a, 0.5, 0.02);
    Run(0.7s);
    EXPECT_TRUE(bulb->IsActive());
    EXPECT_THAT(props->GetComponent<Light>()->colour.ToVector(), IsNear(Vec4(0, 0, 1, 1), 0.08f));
    Run(0.5s);
    EXPECT_FALSE(bulb->IsActive());
}

TEST_F(Props, ALampProjectsOnlyWhileItIsInView) {
    const auto camera = Spawn("components: {Camera: {}}");
    const auto projector = Spawn(R"({position: [0, 0, 10], model: Scenery/Town/Lamp,
                                     components: {Projector: {}, LampCull: {light: .}}})")
                               ->GetComponent<Projector>();
    RunFrames(2);
    EXPECT_TRUE(projector->IsEnabled());
    // The lamp stands 10 ahead of the camera along z, so half a turn about the vertical puts it
    // behind.
    camera->GetTransform().SetAngles({0, 180, 0});
    RunFrames(2);
    EXPECT_FALSE(projector->IsEnabled());
}

}  // namespace
}  // namespace kerbside
