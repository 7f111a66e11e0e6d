/*
 * Traces a course of straight and curved legs into a polyline, then checks its measures, its
 * bearings to points and its simplified form.
 */
#include "engine/spline/Course.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

/// Ten metres north, a right turn, and twenty metres uphill to the east.
Polyline Dogleg() {
    return Course{.legs = {{.line = 10}, {.arc = 90, .radius = 10}, {.line = 20, .rise = 2}}}
        .Trace();
}

TEST(Course, FollowsItsLegsAndRisesWithoutAKink) {
    const Polyline line = Dogleg();
    EXPECT_NEAR(line.Length(), 10 + 5 * pi + 20, 0.2);
    // The quarter turn of radius 10 is 5 * pi long and ends 10 m further east and north.
    EXPECT_THAT(line.PointAt(10 + 5 * pi), IsNear(Vec3(10, 0, 20), 0.05f));
    EXPECT_THAT(line.PointAt(999), IsNear(Vec3(30, 2, 20), 0.001f));
    EXPECT_THAT(line.DirectionAt(999), IsNear(axis::right, 0.04f));
}

TEST(Polyline, TellsOnWhichSideAPointLies) {
    const Polyline line = Dogleg();
    // The height of 50 does not count towards either measure.
    const Polyline::Bearing right = line.BearingOf({3, 50, 4});
    EXPECT_NEAR(right.along, 4, 0.001);
    EXPECT_NEAR(right.side, 3, 0.001);
    // The point lies 5 m north of the eastward leg, which is its left and so negative; reversed,
    // the same side is the right.
    EXPECT_NEAR(line.BearingOf({20, 0, 25}).side, -5, 0.001);
    EXPECT_NEAR(line.Reversed().BearingOf({20, 0, 25}).side, 5, 0.001);
}

TEST(Polyline, SimplifyingKeepsTheShapeWithFewerPoints) {
    const Polyline line = Dogleg();
    const Polyline simple = line.Simplified(0.3f);
    EXPECT_LT(simple.Points().size(), line.Points().size() / 2);
    for (const Vec3& point : line.Points())
        EXPECT_LE(Distance(simple.BearingOf(point).foot, point), 0.31f);
}

}  // namespace
}  // namespace kerbside
