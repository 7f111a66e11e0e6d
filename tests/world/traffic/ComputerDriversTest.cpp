/*
 * Tests three kinds of computer driver in simulated time: a car steering for a target with rays, a
 * body following waypoints, and the motorists of a whole town. Two fixtures build the worlds, a
 * flat field with one taxi and the town plan with its circuits. Each test sets targets or
 * obstacles, runs the simulation for a stated time and then reads positions, speeds and driver
 * state.
 */
#include <fmt/core.h>

#include "engine/physics/Car.h"
#include "support/GameTest.h"
#include "world/traffic/AICar.h"
#include "world/traffic/Motorist.h"
#include "world/traffic/RCCAIControl.h"
#include "world/traffic/TownTraffic.h"

namespace kerbside {
namespace {

/// A car on a field, facing +Z. It stands at the origin, but its parent does not.
class ComputerDriver : public GameTest {
protected:
    // The ground box is 2 high and centred at -1, so its top lies at y = 0. The parent at x = 50
    // and the taxi's local -50 cancel out, so any mix-up of local and world coordinates would put
    // the car 50 off. The half second at the end lets the car settle on its wheels.
    ComputerDriver() {
        Spawn("{layer: Ground, components: {Collider: {centre: [0, -1, 0], size: [400, 2, 400]}}}");
        driver =
            Spawn(
                R"({position: [50, 0, 0], children: [{template: Town/Traffic/Taxi, position: [-50, 0, 0],
                           components: {RCCAIControl: {m_ReachTargetThreshold: 2, tightRayLength: 20, wideRayLength: 20}}}]})")
                ->GetComponentInChildren<RCCAIControl>();
        car = driver->GetComponent<Car>();
        Run(0.5s);
    }

    static Ref<Transform> Point(Vec3 position) {
        const Ref<Transform> point = CreateObject("Point")->GetTransform();
        point->SetPosition(position);
        return point;
    }

    Ref<RCCAIControl> driver;
    Ref<Car> car;
};

TEST_F(ComputerDriver, GoesOnToATargetSetOnArrivalAndStopsAtTheLast) {
    int arrivals = 0;
    // The arrival callback sets the next target itself, so m_Driving must stay true through the
    // first arrival; otherwise the wait below would end near z = 30. The second callback sets
    // none, which ends the drive.
    driver->SetTarget(Point({0, 0, 30}), [&] {
        ++arrivals;
        driver->SetTarget(Point({30, 0, 60}), [&] { ++arrivals; });
    });
    ASSERT_TRUE(RunUntil([&] { return !driver->m_Driving; }));
    EXPECT_THAT(car->GetTransform().Position(), IsNear(Vec3(30, 0, 60), 3));
    Run(15s);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(driver->target());
    EXPECT_LT(car->Speed(), 0.1);
}

TEST_F(ComputerDriver, SteersAwayFromWhatItsRaysSee) {
    // The post stands 8.5 away, turned from +Z towards +X by the angle: 7 degrees puts it about
    // 1.0 to the side, 25 degrees about 3.6. A solid post near the middle gives 0.6 of steering
    // away from it, one further out 0.3. The target lies straight ahead, so the steering comes
    // from the rays. Only the 0.6 cases pass the 0.5 above which the waypoint is ignored.
    const struct {
        float angle;
        bool trigger;
        float steering;
    } cases[] = {{7, false, -0.6f}, {-7, false, 0.6f}, {25, false, -0.3f},
                 {25, true, 0},     {-25, true, 0.3f}, {-7, true, 0}};
    driver->SetTarget(Point({0, 0, 100}));
    for (const auto& [angle, trigger, steering] : cases) {
        const Ref<SceneObject> post =
            Spawn(fmt::format("{{layer: Building, components: {{Collider: {{shape: Capsule, "
                              "height: 6, trigger: {}}}}}}}",
                              trigger));
        post->GetTransform().SetPosition(AngleAxis(angle, axis::up) * Vec3(0, 0, 8.5f));
        RunFrames(2);
        EXPECT_NEAR(driver->newInputSteer, steering, 0.02) << angle << " " << trigger;
        EXPECT_EQ(driver->ignoreWaypointNow, std::abs(steering) > 0.5f) << angle;
        DestroyNow(post);
    }
}

TEST_F(ComputerDriver, BacksAwayFromAWallAfterThreeSecondsForTwo) {
    // The wall is 1 thick, so its near face is at z = 2.2, right in front of the car.
    Spawn("{position: [0, 1, 2.7], components: {Collider: {size: [40, 4, 1]}}}");
    driver->SetTarget(Point({0, 0, 100}));
    Run(2.9s);
    EXPECT_FALSE(car->reversing);
    // This is 4.9 s in, just before the two seconds of reversing that began at 3 s are over; 0.2 s
    // later they have ended. At 9.9 s the car is reversing again, after another three seconds at
    // the wall.
    Run(2s);
    EXPECT_LT(car->ForwardSpeed(), -1);
    Run(0.2s);
    EXPECT_FALSE(car->reversing);
    // It drives back into the wall, and is stuck there again.
    Run(4.8s);
    EXPECT_TRUE(car->reversing);
}

TEST_F(ComputerDriver, AWaypointCarFollowsItsChainAndThenGoesStraightOn) {
    // Inactive, or they would remove themselves.
    const auto slider = Spawn(R"(
        children:
          - {name: First, active: false, position: [20, 0.5, 30], components: {RoadPoint: {next: ../Second}}}
          - {name: Second, active: false, position: [80, 0.5, 35], components: {RoadPoint: {}}}
          - {name: Car, position: [20, 0.5, 0], components: {Body: {mass: 1200}, Collider: {size: [2, 1, 4]}, AICar: {point: ../First}}})")
                            ->GetComponentInChildren<AICar>();
    // The point becomes null once Second, which has no next, is done with. Two more seconds carry
    // the car some 17 past x = 80.
    ASSERT_TRUE(RunUntil([&] { return !slider->point; }));
    Run(2s);
    EXPECT_THAT(slider->GetTransform().Position(), IsNear(Vec3(97, 0.5f, 35), 2));
}

/// The free-mode town, in which no car is ever put back in its lane.
class Town : public GameTest {
protected:
    Town() {
        // Ten frames a second keeps ten simulated minutes down to 6000 frames.
        framesPerSecond = 10;
        traffic = Spawn("template: Town/Plan")->GetComponent<TownTraffic>();
        RunFrames(2);
        cars = FindComponents<Motorist>();
        for (const Ref<Motorist>& car : cars) car->patience = 1e6;
    }

    Ref<TownTraffic> traffic;
    std::vector<Ref<Motorist>> cars;
};

TEST_F(Town, CarsAreStillInTheirLanesAndMovingAfterTenMinutes) {
    ASSERT_GE(cars.size(), 12);
    const std::vector<Polyline> circuits = traffic->Circuits();
    for (int second = 0; second < 600; second += 3) {
        Run(3s);
        for (const Ref<Motorist>& car : cars) {
            const Vec3 position = car->GetTransform().Position();
            // The distance to the nearest circuit counts, so a car may be on any lane; 100 is
            // merely a start above the limit. The check comes every 3 s, and the first stray car
            // ends the test.
            float astray = 100;
            for (const Polyline& lane : circuits) {
                astray = std::min(astray, Distance(lane.BearingOf(position).foot, position));
            }
            ASSERT_LT(astray, 1.8) << second << " s, " << testing::PrintToString(position);
        }
    }
    for (const Ref<Motorist>& car : cars) EXPECT_GT(car->GetComponent<Car>()->ForwardSpeed(), 2);
}

TEST_F(Town, ACarWaitsBehindThePlayerAndAnOverturnedOneIsPutBack) {
    const Transform& first = cars.front()->GetTransform();
    const Ref<SceneObject> player = Spawn("{layer: Player, components: {Collider: {size: 3}}}");
    // The player is put 14 ahead in the car's own frame. Since first is a reference, the later
    // check uses the car's pose at that time and finds the player still more than 4 in front.
    player->GetTransform().SetPosition(first.PointToWorld({0, 1, 14}));
    // Undoes the huge patience for this one car, so that it can be put back within the 15 s below.
    cars.back()->patience = 5;
    Transform& last = cars.back()->GetTransform();
    last.SetPose(last.Position() + axis::up * 2.f, last.Rotation() * FromAngles({0, 0, 180}));
    Run(15s);
    EXPECT_GT(first.PointToLocal(player->GetTransform().Position()).z, 4);
    EXPECT_GT(cars.back()->GetComponent<Car>()->ForwardSpeed(), 2);
    EXPECT_GT(last.Up().y, 0.9);

    DestroyNow(player);
    Run(3s);
    EXPECT_GT(cars.front()->GetComponent<Car>()->ForwardSpeed(), 2);
}

}  // namespace
}  // namespace kerbside
