/*
 * Checks rotations built from pitch, yaw and roll in degrees, by turning the axes and by reading
 * the angles back, then checks that a curve stays within the heights of its keys.
 */
#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

TEST(Rotation, YawTurnsRightAndIsAppliedLast) {
    EXPECT_THAT(FromAngles({0, 90, 0}) * axis::forward, IsNear(axis::right, 1e-5));
    // Pitch takes up to forward, then yaw takes forward to right. Were yaw applied first, up would
    // end as forward.
    EXPECT_THAT(FromAngles({90, 90, 0}) * axis::up, IsNear(axis::right, 1e-5));
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right, axis::up), 90, 1e-3);
}

TEST(Rotation, AnglesReadBackFrom0To360) {
    EXPECT_THAT(ToAngles(FromAngles({-20, -90, 45})), IsNear(Vec3(340, 270, 45), 1e-3));
    EXPECT_THAT(ToAngles(FromAngles({0, 170, 0})), IsNear(Vec3(0, 170, 0), 1e-3));
    EXPECT_THAT(ToAngles(FromAngles({90, 30, 0})), IsNear(Vec3(90, 30, 0), 1e-2));
    // Upside down, straight up, and tipped past the vertical, where the yaw turns round too.
    for (const Vec3& angles : {Vec3(-20, -90, 45), Vec3(0, 170, 180), Vec3(90, 30, 0),
                               Vec3(120, 30, 0), Vec3(0, 0, 0)}) {
        const Quat rotation = FromAngles(angles);
        // At a pitch of 120 and a yaw of 30, forward points towards 210, so the yaw put in can't
        // serve as the expected value.
        EXPECT_NEAR(Heading(rotation), ToAngles(rotation).y, 1e-3) << angles.x;
    }
}

TEST(Rotation, DegenerateDirectionsStillGiveARotation) {
    for (const Vec3& direction : {axis::up, -axis::up, -axis::forward, Vec3(1, 2, 3)}) {
        EXPECT_THAT(LookRotation(direction) * axis::forward, IsNear(Normalised(direction), 1e-5));
        EXPECT_THAT(FromToRotation(axis::up, direction) * axis::up,
                    IsNear(Normalised(direction), 1e-5));
    }
    EXPECT_EQ(Angle(LookRotation({}), Quat()), 0);
    // The short way from 350 is 20 degrees up, and a fraction of 2 stops at its end without
    // wrapping to 10.
    EXPECT_NEAR(LerpAngle(350, 10, 2), 370, 1e-4);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    for (float x = -1; x < 3; x += 0.01f) EXPECT_NEAR(curve.Evaluate(x), 0.55f, 0.5501f) << x;
}

}  // namespace
}  // namespace kerbside
