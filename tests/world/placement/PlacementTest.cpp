/*
 * Places objects in small worlds written as inline YAML and checks where they end up: ground
 * probes, a prop on a slope, a grid of children, a tracker and a layer setter. A test spawns its
 * objects, then calls the component itself or runs frames so that the component acts, and reads
 * back the transform or layer. Expected positions are worked out by hand from the sizes and
 * offsets in the YAML.
 */
#include "support/GameTest.h"
#include "world/placement/GridSetPosition.h"
#include "world/placement/OnGround.h"
#include "world/placement/SetGroundPosition.h"
#include "world/placement/SetGroundPositionExample.h"

namespace kerbside {
namespace {

using Placing = GameTest;

TEST_F(Placing, TheProbesTakeTheHighestGroundThatCountsForThem) {
    // Thin sheets, with their tops at the heights given.
    Spawn(R"(
children:
  - {position: [0, 0, 0], components: {Collider: {size: [20, 0.2, 20], centre: [0, -0.1, 0]}}}
  - {position: [2, 1, 0], components: {Collider: {size: [1, 0.2, 1], centre: [0, -0.1, 0]}}}
  - {position: [4, 1, 0], components: {Collider: &mist {size: [1, 0.2, 1], centre: [0, -0.1, 0], trigger: true}}}
  - {position: [6, 1, 0], name: SoftGround, components: {Collider: *mist}})");
    // The x of a probe picks the sheet: 0 the floor, 2 a solid sheet, 4 a plain trigger, 6 a
    // trigger named SoftGround. From height 0.5 over x = 2 the solid top at 1 is above the probe,
    // so Both and Higher give 1 while Lower gives the floor at 0. The SoftGround trigger counts
    // for the plain probe alone.
    const struct {
        Vec3 from;
        float plain, both, lower, higher;
    } cases[] = {
        {{0, 0.5f, 0}, 0, 0, 0, 0.5f}, {{0, 3, 0}, 2, 3, 3, 3},       {{2, 0.5f, 0}, 1, 1, 0, 1},
        {{4, 0.5f, 0}, 0, 0, 0, 0.5f}, {{6, 0.5f, 0}, 1, 0, 0, 0.5f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.from));
        const auto solid = [&](GroundPositionType type) {
            return SetGroundPositionExample::GetGroundPosition(expected.from, 1, LayerMask::All(),
                                                               type)
                .position.y;
        };
        // With no ground within the reach of 1, this probe answers the start less the reach, 3 - 1
        // = 2, while the other one gives back the start, 3.
        EXPECT_NEAR(SetGroundPosition::GetGroundPosition(expected.from, 1, LayerMask::All()).y,
                    expected.plain, 1e-4);
        EXPECT_NEAR(solid(GroundPositionType::Both), expected.both, 1e-4);
        EXPECT_NEAR(solid(GroundPositionType::Lower), expected.lower, 1e-4);
        EXPECT_NEAR(solid(GroundPositionType::Higher), expected.higher, 1e-4);
    }
}

TEST_F(Placing, LeaningWithASlopeKeepsTheHeading) {
    const Ref<SceneObject> slope = Spawn("template: Workshop/Slope");
    const Ref<SceneObject> prop = Spawn(
        "{position: [0, 9, 0], rotation: [0, 130, 0], components: {OnGround: {layer: Ground}}}");
    prop->GetComponent<OnGround>()->setGround();

    EXPECT_THAT(prop->GetTransform().Up(), IsNear(slope->GetTransform().Up(), 1e-3f));
    // Tilting onto the slope shifts the yaw angle a little, hence the wide tolerance of 3 degrees.
    EXPECT_NEAR(prop->GetTransform().Angles().y, 130, 3);
}

TEST_F(Placing, AGridFillsColumnsThenRowsThenLayersAndOnlyAfterAChange) {
    const Ref<GridSetPosition> grid = Make<GridSetPosition>();
    grid->targetRoot = grid->GetTransform();
    grid->offset.y = 3;
    grid->rowCount = 4;
    grid->executeInEditModeFlag = true;
    // The expected places fit five columns spaced 10 apart. With four rows a layer holds 20, so
    // item 26 is 20 + 5 + 1: layer 1, row 1, column 1, at (10, 3, 10).
    for (int i = 0; i < 27; ++i) CreateObject("Item", grid->targetRoot);
    Transform& last = *grid->targetRoot->Child(26);
    RunFrames();
    EXPECT_EQ(last.Position(), Vec3(10, 3, 10));

    // With no setting changed, the grid must leave a moved child where it is.
    last.SetPosition({});
    RunFrames();
    EXPECT_EQ(last.Position(), Vec3());

    // Five rows make layers of 25, so item 26 moves to row 0 of layer 1. A row count of 0 must
    // give the same place and not a division by zero.
    for (const int rows : {5, 0}) {
        grid->rowCount = rows;
        RunFrames();
        EXPECT_EQ(last.Position(), Vec3(10, 3, 0));
    }
}

TEST_F(Placing, ATrackerEasesInLocalSpaceAndAimsMaskedAxesAtZero) {
    const Ref<SceneObject> rig = Spawn(R"(
position: [100, 0, 0]
children:
  - {name: Leader, position: [8, 8, 8], rotation: [20, 80, 0]}
  - name: Follower
    position: [0, 0, 4]
    components:
      TransformTrack:
        {targetTrackPositionTransform: ../Leader, currentPositionTransform: ., positionLerpSpeed: 30,
         trackPositionFlag: [1, 1, 0], trackPositionUseLocalSpace: true,
         targetTrackRotationTransform: ../Leader, currentRotationTransform: ., rotationLerpSpeed: 30,
         trackRotationFlag: [0, 1, 0]})");
    // The step goes halfway: x and y from 0 towards 8 reach 4, and the masked z heads for 0, from
    // 4 to 2. The rig at x = 100 would show up in the result if world positions were used.
    RunFrames();
    const Transform& follower = *rig->GetTransform().Find("Follower");
    EXPECT_THAT(follower.LocalPosition(), IsNear(Vec3(4, 4, 2), 0.01f));
    EXPECT_NEAR(Angle(follower.Rotation(), FromAngles({0, 40, 0})), 0, 0.2);
}

TEST_F(Placing, AnUnknownLayerIsRefused) {
    const Ref<SceneObject> wall =
        Spawn("{layer: Building, components: {SetGameObjectLayer: {targetlayerName: Lava}}}");
    // The object keeps the layer it was spawned with.
    EXPECT_TRUE(LayerMask::Of({"Building"}).Contains(wall->Layer()));
    EXPECT_TRUE(Logged("no layer 'Lava'"));
}

}  // namespace
}  // namespace kerbside
