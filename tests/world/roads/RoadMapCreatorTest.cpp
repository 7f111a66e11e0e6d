/*
 * Lays roads with RoadMapCreator in three ways, from stored lists, from a written route and from a
 * random budget, and checks the resulting tiles. Spawning the road template lays the tiles at once
 * unless autoCreat is off, in which case the test calls CrearWorld itself. The start lot comes
 * first in loadmap and the end lot last. Mistakes in the content come back as faults, which a test
 * has to take and compare.
 */
#include <fmt/format.h>

#include "engine/base/Random.h"
#include "support/GameTest.h"
#include "world/roads/Map.h"
#include "world/roads/RoadMapCreator.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Road : public GameTest {
protected:
    // The fields are merged over those of the road template, so a test names just what it changes.
    Ref<RoadMapCreator> Lay(const std::string& fields) {
        return Spawn(fmt::format("{{template: Roads/Road, components: {{RoadMapCreator: {{{}}}}}}}",
                                 fields))
            ->GetComponent<RoadMapCreator>();
    }

    static std::vector<std::string> TileNames(const RoadMapCreator& road) {
        std::vector<std::string> names;
        for (const Ref<Map>& tile : road.loadmap) names.push_back(tile->Name());
        return names;
    }
};

TEST_F(Road, LaysItsStoredTilesOnceBetweenTheLots) {
    const auto road = Lay(R"(
        mapsName: [Straight, Unknown, Avenue], stopsActive: [true, true, false],
        mapsPosition: [[0, 0, 130], [0, 0, 260], [0, 0, 390]],
        mapsAnlge: [[0, 0, 0], [0, 0, 0], [0, 180, 0]], endMapPosition: [0, 0, 520])");
    // The level is already laid by now, so this second call must do nothing, as the single log
    // entry shows.
    road->CreatLevel();
    RunFrames();

    EXPECT_EQ(CountLogged("Create Level "), 1);
    ASSERT_THAT(TileNames(*road), ElementsAre("Start", "Straight", "Avenue", "End"));
    // The unknown tile is dropped with its whole entry. Avenue becomes loadmap[2] but keeps the
    // position and stop flag stored third.
    EXPECT_EQ(road->loadmap[2]->GetTransform().Position(), Vec3(0, 0, 390));
    EXPECT_TRUE(road->loadmap[1]->busStop);
    EXPECT_FALSE(road->loadmap[2]->busStop);
}

TEST_F(Road, TilesSavedWithTheTemplateMakeWayForTheNewOnes) {
    Spawn(R"(
template: Roads/Road
components: {RoadMapCreator: {route: [Straight], loadmap: [Old]}}
children: [{name: Old, template: Roads/Tiles/Straight, position: [0, 0, 130]}])");
    RunFrames(2);

    EXPECT_FALSE(FindObject("Old"));
    // No branch may be left without a next target once the old tile has gone.
    for (const auto& branch : FindComponents<TrafficPointInfo>())
        EXPECT_TRUE(branch->GetNextTarget());
}

TEST_F(Road, UnequalStoredListsLayOnlyTheCompleteEntries) {
    const auto road = Lay(R"(mapsName: [Straight, Avenue], stopsActive: [true],
                             mapsPosition: [[0, 0, 130]], mapsAnlge: [[0, 0, 0]])");
    // The second entry has a name but no position, angle or stop flag, so it is left out.
    EXPECT_THAT(TileNames(*road), ElementsAre("Start", "Straight", "End"));
}

TEST_F(Road, PlacesFollowTheWayThatARouteIsDriven) {
    const auto road = Lay("route: [Straight reversed stop as Market, Corner left, Straight]");
    // Tiles are 130 long and places run along the lane, 3 to the right of the middle. Tile 2 is
    // centred on z = 260 and turns left, so its end, 2@1, is at x = -65 and z = 260 + 3, heading
    // towards -x. A reversed tile is still driven forwards, and its stop can be named by number or
    // by its alias.
    const struct {
        const char* place;
        Vec3 position;
        Vec3 heading;
    } cases[] = {
        {"1", {3, 0, 130}, axis::forward},          {"Market/Stop", {3.7f, 0, 130}, axis::forward},
        {"2/Stop", {3.7f, 0, 218}, axis::forward},  {"2@1", {-65, 0, 263}, -axis::right},
        {"End/Gate", {-214, 0, 263}, -axis::right},
    };
    for (const auto& [place, position, heading] : cases) {
        const RoadMapCreator::Pose pose = road->Locate(place).value();
        EXPECT_THAT(pose.position, IsNear(position, 0.01f)) << place;
        EXPECT_THAT(pose.rotation * axis::forward, IsNear(heading, 0.01f)) << place;
    }
    // The route has three tiles, Market has no pier, and a fraction must be a number. A refused
    // place gives no pose and leaves one fault.
    for (const char* place : {"4", "Market/Pier", "1@half"}) EXPECT_FALSE(road->Locate(place));
    EXPECT_EQ(TakeFaults().size(), 3u);
}

TEST_F(Road, MistakesInARouteAreReported) {
    // A turning tile needs a side and a straight one must not have it. Three right turns from the
    // cell (0, 1) lead through (1, 1) and (1, 0) back to (0, 0), where the start lot lies.
    const std::pair<const char*, const char*> cases[] = {
        {"Tunnel", "no tile 'Tunnel'"},
        {"Bend", "turning tiles"},
        {"Straight left", "turning tiles"},
        {"Bend right, Bend right, Bend right", "lies on an earlier one"},
    };
    for (const auto& [route, complaint] : cases) {
        Lay(fmt::format("route: [{}]", route));
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(complaint))) << route;
    }
}

TEST_F(Road, GeneratedRoadsSpendTheirBudgetsAndHangTogether) {
    const auto road = Lay("autoCreat: false, easyCount: 4, mediumCount: 3, hardCount: 1");
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Random::Seed(seed);
        road->CrearWorld();

        // Budgets of 4, 3 and 1 give eight tiles, and the two lots make ten. A new world must
        // replace the last one, or the count would grow with the seeds.
        ASSERT_EQ(road->loadmap.size(), 10u);
        EXPECT_EQ(std::ranges::count_if(road->loadmap, [](auto tile) { return tile->easy; }), 4);
        EXPECT_EQ(road->mapsPosition.front(), Vec3(0, 0, 130));
        EXPECT_EQ(road->BestTime, 104);
        const std::vector<Vec3> lane = road->Lane().Points();
        for (size_t i = 1; i < lane.size(); ++i) {
            // A larger step between neighbouring lane points would be a gap where two tiles fail
            // to join.
            ASSERT_LT(Distance(lane[i - 1], lane[i]), 4.5f) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace kerbside
