#include "core/NotificationCenter.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "level/camera/CameraTouchCtrl.h"
#include "level/camera/OPCamera.h"
#include "level/camera/SmoothFollow.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

class FollowCamera : public GameTest {
protected:
    FollowCamera() {
        rig = Spawn(R"(
            components:
              SmoothFollow:
                cameraList:
                  - {name: Chase, rotationDamping: 3, isDetectWall: true, cullLayer: Building}
                  - {name: Side, angleOffset: 90, distanceScale: 2}
                  - {name: Cab, isFirstPerson: true}
                  - {name: Above, distance: 12, height: 15}
                  - {name: Far, distance: 14, rotationDamping: 3, isDetectWall: true,
                     cullLayer: Building}
            children: [{name: AnchorPoint, children: [{name: Camera}]}])")
                  ->GetComponent<SmoothFollow>();
        vehicle = Spawn(R"(
            name: car7(Clone)
            children: [{name: CameraTarget, children: [{name: FirstPersonCameraTarget}]}])");
        rig->target = vehicle->GetTransform().Find("CameraTarget");
        CutTo("Chase");
    }

    void CutTo(const std::string& preset) {
        rig->ChangeCameraByName(preset);
        rig->UpdateCamera(true);
    }

    Vec3 Viewpoint() const { return rig->cameraTransform->Position(); }
    /// Of so many frames run one by one, those in which a wall stands between camera and target.
    int FramesHidden(int frames) {
        const LayerMask walls = LayerMask::Of({"Building"});
        int hidden = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // From the camera, a ray would start inside what it stands in and miss it.
            if (PerRun<Physics>().CastLine(rig->target->Position(), Viewpoint(), walls)) ++hidden;
        }
        return hidden;
    }

    Ref<SmoothFollow> rig;
    Ref<SceneObject> vehicle;
};

TEST_F(FollowCamera, PresetsPlaceItAndAnUnknownOneChangesNothing) {
    EXPECT_THAT(Viewpoint(), IsNear(Vec3(0, 5, -10), 0.001f));
    CutTo("Cab");
    EXPECT_THAT(Viewpoint(), IsNear(Vec3(0.35f, 0.2f, -0.56f), 0.001f));
    rig->SearchAnchorPosition();
    CutTo("Side");
    CutTo("Drone");
    EXPECT_THAT(Viewpoint(), IsNear(Vec3(-20, 10, 0), 0.001f));
    EXPECT_TRUE(Logged("没有这个名字的摄像头."));
}

TEST_F(FollowCamera, SwingsRoundTheShortWayAfterItsTarget) {
    vehicle->GetTransform().SetAngles({0, -90, 0});
    Run(0.2s);
    EXPECT_NEAR(rig->GetTransform().Angles().y, 318, 3);
    Run(3s);
    EXPECT_THAT(Viewpoint(), IsNear(Vec3(10, 5, 0), 0.01f));
}

// The wall's near face is met at (0, 2, -4); the camera stands 0.4 m short of it, towards the
// target.
const Vec3 beforeTheWall = Vec3(0, 2, -4) + Normalised(Vec3(0, -2, 4)) * 0.4f;
constexpr const char* wallBehind =
    "{layer: Building, position: [0, 0, -5], components: {Collider: {size: [9, 9, 2]}}}";

TEST_F(FollowCamera, ComesInFrontOfAWallAndGoesBack) {
    const auto wall = Spawn(wallBehind);
    Run(1s);
    EXPECT_THAT(Viewpoint(), IsNear(beforeTheWall, 0.01f));
    wall->SetActive(false);
    Run(1s);
    EXPECT_THAT(Viewpoint(), IsNear(Vec3(0, 5, -10), 0.01f));
}

TEST_F(FollowCamera, ACutLandsInFrontOfAWall) {
    Spawn(wallBehind);
    CutTo("Chase");
    EXPECT_THAT(Viewpoint(), IsNear(beforeTheWall, 0.001f));
}

TEST_F(FollowCamera, ComesInFrontOfALowPropThatHidesTheBodyFromBelowAHighTarget) {
    const auto coach = Spawn(R"(
        position: [40, 0, 0]
        components: {Collider: {centre: [0, 1.5, 0], size: [2, 3, 2]}}
        children: [{name: CameraTarget, position: [0, 5, 0]}])");
    // Below the line from the target, which passes 1.75 m over it, but in the way of the body's.
    Spawn("{layer: Building, position: [40, 0, -2], components: {Collider: {size: [9, 8, 1]}}}");
    rig->target = coach->GetTransform().Find("CameraTarget");
    CutTo("Chase");
    Run(1s);

    // The line from the body's middle meets the prop 15% of the way out, and the camera comes as
    // far along its own line.
    const Vec3 top(40, 5, 0);
    const Vec3 wall = top + Vec3(0, 5, -10) * 0.15f;
    EXPECT_THAT(Viewpoint(), IsNear(wall + Normalised(top - wall) * 0.4f, 0.01f));
}

// Like the close-up at the doors, which stands nearer than the chase does, with a house behind.
TEST_F(FollowCamera, AChangeOfPresetSetsOutFromWhereTheCameraStoodAndStopsShortOfAWall) {
    Spawn("{layer: Building, position: [0, 0, -13], components: {Collider: {size: [9, 9, 2]}}}");
    rig->ChangeCameraByName("Far");
    EXPECT_EQ(FramesHidden(60), 0);
    const Vec3 wall = Vec3(0, 5, -14) * (12 / 14.f);
    EXPECT_THAT(Viewpoint(), IsNear(wall - Normalised(wall) * 0.4f, 0.01f));
}

// The anchor takes a while to glide in front of a wall, so the camera looks out for one where the
// rig's swing is taking it.
TEST_F(FollowCamera, KeepsItsTargetInSightWhileItSwingsRoundPastAWall) {
    Spawn("{layer: Building, position: [7, 0, -7], components: {Collider: {size: [4, 14, 4]}}}");
    vehicle->GetTransform().SetAngles({0, -90, 0});
    EXPECT_EQ(FramesHidden(180), 0);
    EXPECT_THAT(Viewpoint(), IsNear(Vec3(10, 5, 0), 0.01f));
}

// Bunting whose flags hang 6.5 m to 8.5 m above the target, 6 m behind it: from above they are
// in the way, and from behind only its posts and the air beneath them.
TEST_F(FollowCamera, BuntingFadesWhileItHidesTheTargetFromAbove) {
    const auto bunting = Spawn(R"(
        position: [0, -3, -6]
        model: Scenery/Road/Bunting
        components: {SeeThrough: {above: 9.4}})");
    const auto tint = [&] { return bunting->GetComponent<MeshRenderer>()->tint.a; };
    Run(1s);
    EXPECT_EQ(tint(), 1);

    CutTo("Above");
    Run(1s);
    EXPECT_NEAR(tint(), 0.15f, 0.01f);
    bunting->GetTransform().SetPosition({0, -3, 30});
    Run(1s);
    EXPECT_EQ(tint(), 1);
}

TEST_F(FollowCamera, AFadedChangeWaitsForTheBlack) {
    rig->ChangeCameraByNameWithFade("Side", 1, 0);
    Run(0.3s);
    EXPECT_EQ(rig->cameraName, "Chase");
    EXPECT_TRUE(RunUntil([&] { return rig->cameraName == "Side"; }, 2s));
}

using Pivots = GameTest;

TEST_F(Pivots, TheOpeningCameraMakesHalfATurn) {
    const auto camera = Make<OPCamera>();
    camera->needRotate = true;
    Run(3s);
    EXPECT_NEAR(camera->GetTransform().Angles().y, 180, 2.1f);
}

TEST_F(Pivots, TheGarageCameraKeepsItsPitchInBoundsAndResetsByLessThanATurn) {
    const auto pivot = Make<CameraTouchCtrl>();
    VirtualInput& stick = VirtualInput::Of(Registry::Joystick);
    stick.SetAxis("TX", -500);
    stick.SetAxis("TY", -500);
    Run(4s);
    EXPECT_NEAR(pivot->nowAngle.x, 70, 0.01f);
    ASSERT_LT(pivot->nowAngle.y, -900);

    const float shown = pivot->nowAngle.y;
    NotificationCenter::DefaultCenter()->PostNotification(pivot, "ResetCamera");
    EXPECT_NEAR(pivot->nowAngle.y, shown + 720, 0.01f);
    EXPECT_EQ(pivot->angle, Vec3());
}

}  // namespace
}  // namespace kerbside
