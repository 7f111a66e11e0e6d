/*
 * Drives a coach with four wheel colliders over ground laid by each test, and measures how it
 * speeds up, brakes, steers, stands and tips. A test usually parks the coach, sets the virtual
 * axes, lets time run and then reads the pose or speed. Speeds given to the car and read from
 * Speed are in km/h, while ForwardSpeed and the body's velocity are in metres a second.
 */
#include "PhysicsTest.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Car.h"

namespace kerbside {
namespace {

/// An 11 m coach, at the top of every upgrade.
constexpr const char* coach = R"(
name: Coach
components:
  Body: {mass: 11000}
  Collider: {size: [2.5, 3, 11], centre: [0, 1.9, 0]}
  Car: {frontLeft: FL, frontRight: FR, rearLeft: RL, rearRight: RR, topSpeed: 70, maxSteerAngle: 60}
children:
  - {name: FL, position: [-1.06, 0.5, 2.9], components: {WheelCollider: {}}}
  - {name: FR, position: [1.06, 0.5, 2.9], components: {WheelCollider: {}}}
  - {name: RL, position: [-1.06, 0.5, -2.9], components: {WheelCollider: {}}}
  - {name: RR, position: [1.06, 0.5, -2.9], components: {WheelCollider: {}}}
)";

class Driving : public PhysicsTest {
protected:
    // The ground must be there before the coach. The nose is pitched up by the slope so that all
    // four wheels meet it, and the second's run lets the springs settle before a test measures
    // anything.
    void Park(float slopeDegrees = 0) {
        LayGround(slopeDegrees);
        car = Spawn(coach)->GetComponent<Car>();
        Pose().SetAngles({-slopeDegrees, 0, 0});
        Run(1s);
    }

    static void Drive(float throttle, float steering = 0) {
        VirtualInput::Of(Registry::Driving).SetAxis("Vertical", throttle);
        VirtualInput::Of(Registry::Driving).SetAxis("Horizontal", steering);
    }

    // The throttle is still fully down on return, which several tests rely on for what follows.
    void SpeedUpTo(float kmh) {
        Drive(1);
        ASSERT_TRUE(RunUntil([&] { return car->Speed() >= kmh; }));
    }

    /// The greatest value that a measure takes over a time.
    float Peak(Duration time, const std::function<float()>& measure) {
        // Starts below every number, so that a measure that stays negative still gives its true
        // peak.
        float peak = -INFINITY;
        EXPECT_FALSE(RunUntil(
            [&] {
                peak = std::max(peak, measure());
                // Never satisfied, so the run lasts the whole time, which the EXPECT_FALSE around
                // it confirms.
                return false;
            },
            time));
        return peak;
    }

    Transform& Pose() const { return car->GetTransform(); }
    float Tilt() const { return Angle(Pose().Up(), axis::up); }
    float MetresASecond() const { return Length(car->GetBody().Velocity()); }

    Ref<Car> car;
};

TEST_F(Driving, ReachesItsTopSpeedAndNoMore) {
    Park();
    Drive(1);
    EXPECT_LE(Peak(12s, [&] { return car->Speed(); }), 70.1f);
    EXPECT_GT(car->Speed(), 69.5f);
    EXPECT_NEAR(Pose().Position().x, 0, 0.05f);
}

TEST_F(Driving, BrakesFrom50Within20MetresAndThenReverses) {
    Park();
    SpeedUpTo(50);
    const float start = Pose().Position().z;
    Drive(-1);
    // The peak is taken, not the last position, because the held pedal goes on to reverse the
    // coach and would hide how far it had rolled.
    EXPECT_LT(Peak(8s, [&] { return Pose().Position().z - start; }), 20);
    EXPECT_NEAR(car->ForwardSpeed(), -car->reverseSpeed / 3.6f, 0.1f);
}

TEST_F(Driving, StaysUprightWhenSwervingAtTopSpeed) {
    Park();
    SpeedUpTo(69);
    for (const float lock : {1.f, -1.f, 1.f}) {
        Drive(1, lock);
        EXPECT_LT(Peak(3s, [&] { return Tilt(); }), 5);
        // Multiplying by the lock makes the turn positive whenever it goes the way the wheel is
        // turned, to either side.
        EXPECT_GT(car->GetBody().AngularVelocity().y * lock, 0.3f);
        EXPECT_LT(Angle(Pose().Forward(), car->GetBody().Velocity()), 10) << "it skids";
    }
}

TEST_F(Driving, AtWalkingPaceTheRearAxleFollowsTheSteeringCircle) {
    Park();
    car->topSpeed = 5;
    car->maxSteerAngle = 45;
    Drive(1, 1);
    Run(1s);
    // At 45 degrees the turning radius at the rear axle is wheelbase / tan 45, the wheelbase
    // itself: 2.9 + 2.9 = 5.8 m. The centre of the circle therefore lies that far to the right of
    // the axle.
    const Vec3 pivot = Pose().PointToWorld({car->Wheelbase(), 0, car->RearAxleOffset()});
    const auto stray = [&] {
        const Vec3 axle = Pose().PointToWorld({0, 0, car->RearAxleOffset()});
        return std::abs(Distance(axle, pivot) - car->Wheelbase());
    };
    EXPECT_LT(Peak(20s, stray), 0.15f);
    // 5 km/h for 20 s is about 27.8 m of a 36.4 m circle, or some 274 degrees.
    EXPECT_GT(Pose().Angles().y, 180);
}

TEST_F(Driving, ATapOnThePedalMovesItByInches) {
    Park();
    Drive(-1);
    Run(0.3s);
    Drive(0);
    Run(1s);
    EXPECT_THAT(-Pose().Position().z, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.3f)));
    EXPECT_LT(MetresASecond(), 0.001f);
}

TEST_F(Driving, CrossesSeamsAndTriggersWithoutAJolt) {
    for (float z = 0; z < 200; z += 10) {
        // Blocks 10 m long, laid every 10 m, meet edge to edge with their tops at 0. The triggers
        // are 7 m long, so the wheels enter and leave one in each stretch.
        Block({0, -0.5f, z}, {12, 1, 10});
        Block({0, 0.5f, z}, {12, 3, 7}, true);
    }
    car = Spawn(coach)->GetComponent<Car>();
    Drive(1);
    EXPECT_LT(Peak(10s, [&] { return std::abs(car->GetBody().Velocity().y); }), 0.02f);
    EXPECT_GT(Pose().Position().z, 100);
}

TEST_F(Driving, AtAStandstillItsWheelsFindGroundLaidUnderThemAndTakenAway) {
    Park();
    const float resting = Pose().Position().y;
    const Ref<SceneObject> deck = Block({0, 0.15f, 0}, {10, 0.3f, 20});
    Run(2s);
    EXPECT_NEAR(Pose().Position().y, resting + 0.3f, 0.05f);
    DestroyNow(deck);
    Run(2s);
    EXPECT_NEAR(Pose().Position().y, resting, 0.05f);
}

TEST_F(Driving, AThinWallStopsItAndTheEngineRaces) {
    Park();
    Block({0, 2, 150}, {40, 4, 0.1f});
    Drive(1);
    // Half the coach's 11 m is added to follow its front. At 70 km/h it covers 0.39 m in a
    // fiftieth of a second, far more than the wall's 0.1 m.
    EXPECT_LT(Peak(18s, [&] { return Pose().Position().z + 5.5f; }), 150.5f);
    EXPECT_LT(MetresASecond(), 0.1f);
    EXPECT_LT(Tilt(), 3);
    EXPECT_GT(car->EngineSpeed(), 5000);
}

TEST_F(Driving, StandsOnASlopeWhicheverWayItFacesAndPullsAwayUphill) {
    const float slope = Degrees(std::atan(0.1f));
    Park(slope);
    for (const float yaw : {90.f, 180.f, 0.f}) {
        // The yaw is applied first and the slope after it, so the coach turns about the slope's
        // normal and its wheels stay on the ground. Yaw 0 comes last because the pull uphill below
        // starts from it.
        Pose().SetPose({}, FromAngles({-slope, 0, 0}) * FromAngles({0, yaw, 0}));
        Run(2s);
        const Vec3 place = Pose().Position();
        EXPECT_LT(Peak(10s, [&] { return MetresASecond(); }), 0.01f) << yaw;
        EXPECT_THAT(Pose().Position(), IsNear(place, 0.01f)) << yaw;
    }
    Drive(1);
    EXPECT_LT(Peak(4s, [&] { return -car->ForwardSpeed(); }), 0.1f);
    EXPECT_GT(car->Speed(), 25);
}

TEST_F(Driving, TheControlLockAndTheHandbrakeOverruleTheThrottle) {
    Park();
    SpeedUpTo(40);
    car->canControl = false;
    Run(2s);
    EXPECT_LT(MetresASecond(), 0.01f);

    car->canControl = true;
    SpeedUpTo(40);
    VirtualInput::Of(Registry::Driving).SetButton("Jump", true);
    Run(2s);
    EXPECT_LT(MetresASecond(), 0.01f);
}

TEST_F(Driving, AComputerDriverDecidesWhenReversingEnds) {
    Park();
    Drive(1);
    car->aiControlled = car->reversing = true;
    car->throttleInput = 1;
    Run(1s);
    // The axis still says full ahead, and so does throttleInput, yet the coach only stops while
    // reversing is set.
    EXPECT_LT(MetresASecond(), 0.01f);
    car->throttleInput = -1;
    Run(2s);
    EXPECT_LT(car->ForwardSpeed(), -2);
}

TEST_F(Driving, AHighCentreOfMassTipsItOverAndItCanBePutBack) {
    Park();
    car->GetBody().SetCentreOfMass({0, 5, 0});
    EXPECT_TRUE(RunUntil([&] { return Tilt() > 60; }, 2s));
    car->GetBody().SetCentreOfMass(car->centreOfMass);
    Run(2s);
    car->PutBackOnWheels();
    Run(3s);
    EXPECT_LT(Tilt(), 1);
}

TEST_F(Driving, IsShownMovingEvenlyThoughFramesAndStepsDiffer) {
    Park();
    SpeedUpTo(69.99f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Pose().Position().z;
        RunFrames();
        // A frame at 60 a second should show 0.324 m. Steps come 50 a second and cover 0.389 m, so
        // showing bare steps would give some frames 0.389 and others nothing.
        EXPECT_NEAR(Pose().Position().z - before, 70 / 3.6f / 60, 0.002f);
    }
}

TEST_F(Driving, TheSameInputEndsInExactlyTheSamePose) {
    const auto journey = [&] {
        Restart();
        Park();
        Block({12, 1, 25}, {30, 2, 1});
        Drive(1, 0.2f);
        Run(6s);
        Drive(-1, -0.6f);
        Run(3s);
        return Pose().Matrix();
    };
    const Mat4 first = journey();
    // Compared without tolerance, after a drive that includes a wall in the way.
    EXPECT_TRUE(journey() == first);
}

}  // namespace
}  // namespace kerbside
