/*
 * Checks what guides the player on screen: the clock, the choice of the nearest target, the arrow
 * and the minimap. The objects are placed at chosen points, a few frames let the components
 * follow, and the results are compared as screen offsets, scales or angles.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/hud/InGameMission.h"
#include "level/hud/MiniMap.h"
#include "level/hud/MiniMapPoint.h"
#include "level/hud/MissionArrow.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using testing::StartsWith;

TEST(Clock, ShowsWholeMinutesAndSeconds) {
    for (const auto& [seconds, text] :
         {std::pair{-0.4f, "00:00"}, {59.99f, "00:59"}, {75.9f, "01:15"}, {600.f, "10:00"}}) {
        EXPECT_EQ(CarParkUICtrl::GetTimeString(seconds), text);
    }
}

class Guidance : public GameTest {
protected:
    Ref<Transform> At(Vec3 position) {
        const Ref<Transform> place = CreateObject("Place")->GetTransform();
        place->SetPosition(position);
        return place;
    }
};

TEST_F(Guidance, TheNearestTargetIgnoresHeightAndPrefersTheEarlier) {
    const Ref<InGameMission> mission = Make<InGameMission>();
    // Measured flat, these lie 9, 5 and 5 m away; the second wins the tie by coming first, in
    // spite of its 80 m of height.
    mission->mainTarget = {At({9, 0, 0}), At({5, 80, 0}), At({0, 0, 5})};
    EXPECT_EQ(mission->GetNearestTarget(*At({}), false), mission->mainTarget[1]);
    EXPECT_FALSE(mission->GetNearestTarget(*At({}), true));
}

TEST_F(Guidance, TheArrowPointsAtItsTargetUnlessThatIsVeryNearOrFar) {
    const Ref<MissionArrow> arrow = Make<MissionArrow>();
    arrow->target = At({0, 3, 0});
    // The target hangs 37 m higher, so 19 m would be over 41 m in a straight line; the arrow still
    // hides, because height is left out.
    for (const auto& [distance, size] : {std::pair{19.f, 0}, {21.f, 1}, {5001.f, 0}}) {
        arrow->lookTarget = At({distance, 40, 0});
        RunFrames(2);
        EXPECT_EQ(arrow->GetTransform().LocalScale().x, size) << distance;
    }
    // The last target lies along +X, and the arrow has turned to it although it is hidden.
    EXPECT_NEAR(Yaw(arrow->GetTransform().Forward()), 90, 0.01);
    EXPECT_NEAR(arrow->angleOffset.z, arrow->value2, 0.01);
}

class MiniMapping : public GameTest {
protected:
    /// From the middle of the map.
    Vec2 OnScreen(const SceneObject& object) const {
        const Transform& marker = object.GetComponent<MiniMapPoint>()->inMiniMapUI->GetTransform();
        return marker.Position() - map->center->Position();
    }

    // Members are created in this order, and the screen must come first: it brings the minimap
    // that the next one picks up.
    Ref<SceneObject> screen = Spawn(R"(
template: UI/Canvas
children:
  - {template: Hud/MiniMap}
  - name: Pointer
    rect: {}
    components:
      MiniMapPointTrack: {targetMapType: Other, keyWord: Ga, alwayTrack: true, currentTransform: .}
)");
    Ref<MiniMap> map = MiniMap::single;
    Ref<SceneObject> gate =
        Spawn("{name: Gate, position: [150, 0, 0], components: {MiniMapPoint: {}}}");
    Ref<SceneObject> bus = Spawn(R"(
name: Bus
position: [100, 0, 0]
rotation: [0, 90, 0]
components: {MiniMapPoint: {type: Player, alwaysShow: false}}
)");
};

TEST_F(MiniMapping, WhatLiesAheadIsShownAboveThePlayerAndKeptInView) {
    Spawn("{name: Tile, components: {MiniMapKuai: {}}}");
    RunFrames(3);
    EXPECT_THAT(OnScreen(*bus), IsNear(Vec2(0, 0), 0.1f));
    // The bus faces +X, so the gate 50 m ahead appears straight above it, at 0.7 units a metre.
    EXPECT_THAT(OnScreen(*gate), IsNear(Vec2(0, 35), 0.1f));
    std::vector<std::string> order;
    for (const Transform* picture : map->map->ChildList()) order.push_back(picture->Name());
    // The tile was spawned last but comes first in the list, before the markers.
    EXPECT_THAT(order, testing::ElementsAre("Tile", StartsWith("Bus"), StartsWith("Gate")));

    gate->GetTransform().SetPosition({500, 0, -300});
    RunFrames();
    // The gate is now 300 m to the right and 400 m ahead, which would be (210, 280); each axis is
    // cut to 70.
    EXPECT_THAT(OnScreen(*gate), IsNear(Vec2(70, 70), 0.1f));
    map->useRange = true;
    RunFrames();
    // With the range on, the limit is a circle of radius 70 and the direction is kept: 70 * 3/5 =
    // 42 and 70 * 4/5 = 56.
    EXPECT_THAT(OnScreen(*gate), IsNear(Vec2(42, 56), 0.1f));
}

TEST_F(MiniMapping, AMarkerGoesWithItsPointAndATrackerWaitsForTheNewOne) {
    RunFrames(2);
    gate->SetActive(false);
    RunFrames(2);
    // Only the bus's marker remains.
    EXPECT_EQ(map->map->ChildCount(), 1);

    gate->GetTransform().SetPosition({80, 0, 0});
    gate->SetActive(true);
    RunFrames(2);
    const Vec2 pointer =
        screen->FindChild("Pointer")->GetTransform().Position() - map->center->Position();
    // The pointer has found the gate's new marker, 20 m behind the bus: -20 * 0.7 = -14.
    EXPECT_THAT(pointer, IsNear(Vec2(0, -14), 0.1f));
}

}  // namespace
}  // namespace kerbside
