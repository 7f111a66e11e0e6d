/*
 * Feeds a driver's memory of a street with single sights, then asks it what lies at a point and
 * whether a vehicle would fit there. The fixture's obstacle map is built on that memory, so each
 * sight taken can change the answer of the next plan. The tests cover how ground is sorted by its
 * distance from the kerbs, and how a later sight replaces an earlier one.
 */
#include "engine/physics/Collider.h"
#include "playtest/driver/SightMap.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using playtest::Footprint;
using playtest::GroundPose;
using playtest::Surface;

/// The newcomer's memory of a straight street running towards +Z, 12 m between the kerbs.
class SightMap : public GameTest {
protected:
    SightMap() {
        // The ground's box is 2 m thick and centred at y = -1, so its top lies at y = 0, the
        // height at which the tests see it.
        Spawn(R"(
            name: Tile
            components: {RoadLayout: {centre: {start: [0, 0, -65], legs: [{line: 130}]}}}
            children:
              - name: Ground
                layer: Ground
                components: {Collider: {size: [130, 2, 130], centre: [0, -1, 0]}})");
        ground = FindObject("Tile/Ground")->GetComponent<Collider>();
    }

    void See(Vec3 point, const Ref<Collider>& collider, bool isSolid) {
        playtest::Glance glance;
        glance.sights = {{point, collider, isSolid}};
        seen.Take(glance);
    }

    // Opens a new plan for each question, so that sights taken since the last one count.
    bool FitsInANewPlan(const GroundPose& pose) {
        obstacles.BeginPlan();
        return obstacles.Fits(car, pose, 0);
    }

    Ref<Collider> ground;
    const Footprint car{.front = 3.5f, .back = 1, .halfWidth = 0.9f, .turningRadius = 5};
    playtest::SightMap seen;
    // Built on the memory above, which must therefore be declared first.
    playtest::ObstacleMap obstacles{seen};
};

TEST_F(SightMap, TellsTheLaneFromTheOtherPavementAndVergeByTheKerbs) {
    // With the kerbs at x = -6 and x = 6, depth is the distance inside the nearer one: 6 - 4.5 =
    // 1.5 on the left of the road, and 6 - 7.5 = -1.5 out on the pavement.
    struct Case {
        float x;
        Surface surface;
        float depth;
        float kerbHeading;  ///< Degrees.
    };
    // The kerb on the right of a vehicle driving towards +Z runs that way too.
    for (const Case& expected :
         {Case{3, Surface::Road, 3, 0}, Case{-4.5f, Surface::Road, 1.5f, 180},
          Case{7.5f, Surface::Pavement, -1.5f, 0}, Case{12, Surface::Verge, 0, 0}}) {
        SCOPED_TRACE(expected.x);
        const Vec3 point{expected.x, 0, 10};
        See(point, ground, false);
        const playtest::SightMap::Cell cell = seen.At({point.x, point.z});
        EXPECT_EQ(cell.surface, expected.surface);
        if (expected.surface == Surface::Verge) continue;
        EXPECT_NEAR(cell.depth, expected.depth, 0.3f);
        // 180 and -180 degrees are the same heading, so the sign is dropped before comparing.
        EXPECT_NEAR(std::abs(Degrees(playtest::WrapRadians(cell.kerbHeading))),
                    expected.kerbHeading, 1);
    }
    EXPECT_EQ(seen.At({3, 40}).surface, Surface::Unseen);
}

TEST_F(SightMap, ForgetsWhatStoodWhereItSeesTheGroundAgain) {
    const GroundPose behind{{3, 4}, 0};
    See({3, 0, 4}, ground, false);
    See({3, 0, 9}, ground, false);
    EXPECT_TRUE(FitsInANewPlan(behind));

    const Ref<Collider> crate = Make<Collider>("Crate");
    See({3, 0.5f, 9}, crate, true);
    EXPECT_TRUE(seen.IsBlocked({3, 9}));
    EXPECT_TRUE(seen.IsBlocked({3.4f, 9})) << "half a metre is kept from it";
    EXPECT_FALSE(seen.IsBlocked({3, 30})) << "what is not seen is not in the way";
    // The nose is 3.5 m ahead of the pose: 5.5 + 3.5 = 9, just where the crate was seen.
    EXPECT_FALSE(FitsInANewPlan(GroundPose{{3, 5.5f}, 0}));

    See({3, 0, 9}, ground, false);
    EXPECT_FALSE(seen.IsBlocked({3, 9}));
    EXPECT_TRUE(FitsInANewPlan(GroundPose{{3, 5.5f}, 0}));
}

}  // namespace
}  // namespace kerbside
