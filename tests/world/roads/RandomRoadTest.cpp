/*
 * Builds random roads from bare tiles written as assets for the test and checks the order, the
 * timing and the fit of the tiles. NewRoadCreater grows its road over simulated time, while
 * NewRoadCreater2 has the whole road laid as soon as it is spawned. In both, loadMapList begins
 * with the start lot and a finished road closes with the end lot, so the tiles between them count
 * from 1. Orders within a season are compared without regard to sequence where they are random.
 */
#include <set>

#include <fmt/format.h>

#include "support/GameTest.h"
#include "world/roads/Map.h"
#include "world/roads/NewRoadCreater.h"
#include "world/roads/NewRoadCreater2.h"
#include "world/roads/RoadGrid.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// With bare tiles: A, B and C lead straight on, and Turn turns.
class RandomRoads : public GameTest {
protected:
    // The templates must exist before a builder that names them is spawned. The straight tiles,
    // and the lot, have their exit one cell ahead, at [0, 1].
    RandomRoads() {
        for (const std::string name : {"A", "B", "C", "Lot"}) {
            WriteAsset("templates/" + name + ".yaml", "components: {Map: {outMapVec: [0, 1]}}");
        }
        WriteAsset("templates/Turn.yaml", "components: {Map: {is90: true}}");
        WriteAsset("templates/Wall.yaml", "tag: Wall");
    }

    template <class Builder>
    Ref<Builder> Build(const std::string& type, const std::string& fields) {
        return Spawn(fmt::format("components: {{{}: {{Start: Lot, End: Lot, {}}}}}", type, fields))
            ->GetComponent<Builder>();
    }

    // Both ends of the range are included, and an index past the end of the road throws.
    static std::vector<std::string> Names(const RandomRoad& road, size_t from, size_t to) {
        std::vector<std::string> names;
        for (size_t i = from; i <= to; ++i) names.push_back(road.loadMapList.at(i)->Name());
        return names;
    }
};

TEST_F(RandomRoads, AGrowingRoadGoesThroughTheSeasonsATileEveryTenSeconds) {
    // Few frames per second keep nearly three simulated minutes cheap to run.
    framesPerSecond = 10;
    const auto road = Build<NewRoadCreater>("NewRoadCreater", R"(RoadWall: Wall,
        springMapList: [A, B, Turn, Turn, A], summerMapList: [C, C, C, C, C, B],
        autumnMapList: [B, B, B, B, B], winterMapList: [C])");
    EXPECT_EQ(road->nowIndex, 1);
    // One tile is there at once and ten more follow within 105 seconds, which gives index 11, the
    // first tile of autumn.
    Run(105s);
    EXPECT_EQ(road->nowIndex, 11);
    EXPECT_FALSE(FindWithTag("Wall"));
    Run(60s);

    // The start lot, five tiles each for spring, summer and autumn, one for winter and the end lot
    // make 18. Summer lists six, but its sixth, B, must not appear.
    ASSERT_EQ(road->loadMapList.size(), 18u);
    EXPECT_THAT(Names(*road, 1, 5), UnorderedElementsAre("A", "A", "B", "Turn", "Turn"));
    EXPECT_THAT(Names(*road, 6, 10), testing::Each("C"));
    EXPECT_THAT(Names(*road, 15, 17), ElementsAre("B", "C", "Lot"));

    // The wall stands on the second autumn tile with its back to that tile's exit. It must not
    // have been there yet at 105 seconds.
    const Map& walled = *road->loadMapList[12];
    ASSERT_EQ(FindAllWithTag("Wall").size(), 1u);
    const Transform& wall = FindWithTag("Wall")->GetTransform();
    EXPECT_FALSE(wall.Parent());
    EXPECT_EQ(wall.Position(), walled.GetTransform().Position());
    EXPECT_THAT(-wall.Forward() * grid::tileSize,
                IsNear(grid::PositionOf(walled.outMapVec), 0.01f));
}

TEST_F(RandomRoads, AClearedRoadStopsGrowingAndTheNextOneGrowsAlone) {
    framesPerSecond = 10;
    const auto road = Build<NewRoadCreater>("NewRoadCreater", R"(springMapList: [A, B, C],
        summerMapList: [A, B, C], autumnMapList: [A, B, C], winterMapList: [A, B, C])");
    Run(15s);
    ASSERT_EQ(road->nowIndex, 2);
    road->ClearRoad();
    EXPECT_THAT(road->mapIndex, testing::IsEmpty());

    road->CreatRoad();
    // A growth left over from the cleared road would add tiles of its own. One alone gives 1 + 2 =
    // 3 after 25 seconds.
    Run(25s);
    EXPECT_EQ(road->nowIndex, 3);
    ASSERT_EQ(road->loadMapList.size(), 4u);
    for (size_t i = 0; i < road->mapIndex.size(); ++i) {
        // The start lot has no entry in mapIndex, so the two lists are one apart.
        EXPECT_EQ(grid::PositionOf(road->mapIndex[i]),
                  road->loadMapList[i + 1]->GetTransform().Position());
    }
}

TEST_F(RandomRoads, EachTileLiesAtTheExitOfTheOneBeforeAndTheEndFacesBack) {
    const auto road = Build<NewRoadCreater2>("NewRoadCreater2", "springMapList: [A, Turn, B]");
    const std::vector<Ref<Map>>& tiles = road->loadMapList;
    ASSERT_EQ(tiles.size(), 14u);
    // Spring is the one list given, and it fills all four seasons: 4 x 3 tiles and two lots make
    // 14. Each run of three, from 1, 4, 7 and 10, holds every tile once in some order.
    for (size_t first = 1; first < 13; first += 3) {
        EXPECT_THAT(Names(*road, first, first + 2), UnorderedElementsAre("A", "B", "Turn"));
    }
    for (size_t i = 1; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->GetTransform().Position() - tiles[i - 1]->GetTransform().Position(),
                  grid::PositionOf(tiles[i - 1]->outMapVec));
    }
    // The end lot's back points along the exit of the last tile, so it faces the arriving road.
    EXPECT_THAT(-tiles[13]->GetTransform().Forward() * grid::tileSize,
                IsNear(grid::PositionOf(tiles[12]->outMapVec), 0.01f));

    road->Creatone();
    EXPECT_EQ(road->nowIndex, 12) << "the season has no tile left";
}

TEST_F(RandomRoads, WithoutTilesTheEndFollowsTheStartAtOnce) {
    const auto road = Build<NewRoadCreater>("NewRoadCreater", "summerMapList: [A]");
    ASSERT_EQ(road->loadMapList.size(), 2u);
    // The end lies one cell, 130, beyond the start: an empty spring ends the road even though
    // summer has a tile.
    EXPECT_EQ(road->loadMapList[1]->GetTransform().Position(), Vec3(0, 0, 130));
}

TEST_F(RandomRoads, LandMakesWayForAGrowingRoad) {
    const Ref<SceneObject> road = Spawn(R"(
components:
  Surroundings: {land: C}
  NewRoadCreater: {Start: Lot, End: Lot, springMapList: [A, B]})");
    Run(21s);

    std::set<std::pair<float, float>> cells;
    for (const Ref<Transform>& child : road->GetTransform().Children()) {
        cells.emplace(child->Position().x, child->Position().z);
    }
    // After 21 seconds the road is two lots and two tiles in a straight line. With a border of one
    // cell all round that makes 3 by 6. As many children as distinct cells means that no land is
    // left under a road tile.
    EXPECT_EQ(cells.size(), 3u * 6);
    EXPECT_EQ(road->GetTransform().ChildCount(), 3 * 6);
}

}  // namespace
}  // namespace kerbside
