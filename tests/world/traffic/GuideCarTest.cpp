/*
 * Follows one guide car along splines to an object named EndPoint, and checks what makes it turn,
 * pause, wait or vanish. The fixture lays a spline and spawns the car; SetOff adds the end point
 * and starts the run. Tests place obstacles or triggers on the z axis beforehand and then watch
 * the car's state and its z.
 */
#include <fmt/format.h>

#include "engine/physics/Body.h"
#include "engine/spline/ControlPoint.h"
#include "engine/spline/Spline.h"
#include "support/GameTest.h"
#include "world/traffic/NPCCarGuider.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {
namespace {

using State = NPCCarGuider::NpcCarState;

/// A guide car at z = 23 on a spline from z = 0 to z = 100.
class GuideCar : public GameTest {
protected:
    GuideCar() {
        lastPoint = AddSpline(0, 100);
        guide = Spawn("{name: NPC, template: Bus_NPC/car1, position: [0, 0, 23]}")
                    ->GetComponent<NPCCarGuider>();
    }

    /// Returns its last point.
    Ref<ControlPoint> AddSpline(float from, float to) {
        const auto spline = Make<Spline>();
        Ref<ControlPoint> point;
        // Both ends are included: eleven points, ten apart from 0 to 100. With from above to, the
        // spline runs backwards.
        for (int i = 0; i <= 10; ++i) {
            point = spline->Append({0, 0, Lerp(from, to, static_cast<float>(i) / 10)});
        }
        return point;
    }

    void SetOff(float endPoint) {
        // The end point must exist before StartRun, as a car that finds none just pauses.
        Spawn(fmt::format("{{name: EndPoint, position: [0, 0, {}]}}", endPoint));
        RunFrames();
        guide->StartRun();
        guide->speed = 10;
    }

    bool Reaches(State state) {
        return RunUntil([&] { return guide->state == state; });
    }
    float Z() const { return guide->GetTransform().Position().z; }

    Ref<NPCCarGuider> guide;
    Ref<ControlPoint> lastPoint;
};

TEST_F(GuideCar, HeadsForTheEndPointEvenAgainstTheSpline) {
    SetOff(-50);
    EXPECT_FALSE(guide->getNextPoint);
    // The car at 23 lies between the points at 20 and 30. With the end at -50 it takes the lower
    // one and follows the points in reverse.
    EXPECT_EQ(guide->target->Position().z, 20);
}

TEST_F(GuideCar, CrossesOnToASplineThatRunsTheOtherWayAndPausesAtItsEnd) {
    // This spline ends at 101, next to the first one's end at 100, so the car has to travel it
    // from its last point to its first. It pauses about 6 short of the point at 200.
    AddSpline(200, 101);
    lastPoint->AddComponent<TrafficPointInfo>();
    SetOff(300);
    ASSERT_TRUE(Reaches(State::pause));
    EXPECT_NEAR(Z(), 194, 0.5);
}

TEST_F(GuideCar, PausesWithoutAnEndPoint) {
    guide->StartRun();
    guide->speed = 10;
    Run(1s);
    EXPECT_EQ(guide->state, State::pause);
    EXPECT_EQ(Z(), 23);
}

TEST_F(GuideCar, WaitsBehindThePlayerAndGoesOnWhenTheWayIsClear) {
    const auto player =
        Spawn("{layer: Player, position: [0, 1, 60], components: {Collider: {size: [3, 2, 2]}}}");
    SetOff(300);
    Run(8s);
    EXPECT_EQ(guide->nowSpeed, 0);
    // The player's near side is at 59, so the car's origin stays at least 2.5 away from it.
    EXPECT_THAT(Z(), testing::AllOf(testing::Gt(50), testing::Lt(56.5)));

    Destroy(player);
    Run(2s);
    EXPECT_GT(Z(), 62);
}

TEST_F(GuideCar, StandsForAWhileAfterHittingABody) {
    Spawn("{position: [0, 1, 40], components: {Collider: {}, Body: {gravity: false}}}");
    SetOff(300);
    ASSERT_TRUE(Reaches(State::hit));
    const float stoppedAt = Z();
    // The two runs straddle the sleep time, 0.1 s before and 0.1 s after its end.
    Run(Duration(guide->hitSleepTime - 0.1));
    EXPECT_EQ(Z(), stoppedAt);
    Run(0.2s);
    EXPECT_EQ(guide->state, State::run);
}

TEST_F(GuideCar, AnExitTriggerStopsItForGood) {
    Spawn("{position: [0, 1, 50], components: {Collider: {trigger: true}, NPCExitTrigger: {}}}");
    SetOff(300);
    ASSERT_TRUE(Reaches(State::pause));
    // Asking it to run again has no effect: at speed 10, two seconds would have taken it well past
    // 47.5.
    guide->ChangeToRun();
    Run(2s);
    EXPECT_NEAR(Z(), 47.5, 0.5);
}

TEST_F(GuideCar, RemovesItselfOnLeavingThePlayersZone) {
    Spawn(
        "{name: CarMainTrigger, components: {Collider: {trigger: true, shape: Sphere, radius: "
        "50}}}");
    SetOff(300);
    // From 23 to the sphere's edge at 50 is 27, or 2.7 s at speed 10: still there after 2 s, gone
    // after 5.
    Run(2s);
    ASSERT_TRUE(guide);
    Run(3s);
    EXPECT_FALSE(guide);
}

}  // namespace
}  // namespace kerbside
