#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "level/camera/SmoothFollowData.h"

namespace kerbside {

class Collider;

enum class SmoothFollowUpdateType { EveryFrame, EveryFrameLate, PhysicsStep };

/// The level's camera rig. It trails its target, or sits in the cab, according to a named preset.
/// Its object has a child "AnchorPoint", whose first child is the camera.
class SmoothFollow : public Component {
public:
    std::string cameraName = "Camera1";
    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::EveryFrame;
    Ref<Transform> target;
    std::vector<SmoothFollowData> cameraList;

    // The values in use, as in SmoothFollowData.
    float distance = 10;
    float height = 5;
    float rotationDamping = 0;
    float heightDamping = 0;
    float distanceScale = 1;
    float angleOffset = 0;
    Vec3 positionOffset;
    Vec3 rotationOffset;
    bool isDetectWall = false;
    bool isFirstPerson = false;
    LayerMask cullLayer;

    Ref<Transform> AnchorPoint;
    Ref<Transform> cameraTransform;

    static void Describe(TypeInfo<SmoothFollow>& type);

    /// The first preset of that name.
    std::optional<SmoothFollowData> ReturnCamera(const std::string& getCameraName) const;
    /// Replaces every preset of that name.
    void FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData);

    /// An unknown name is logged and changes nothing.
    void ChangeCameraByName(const std::string& getCameraName);
    /// Takes the preset's values while the screen is black, but leaves the camera's parent.
    void ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime);
    void FadeChange();

    void SearchAnchorPosition();
    void CheckAnchorPoint();

    void SetCameraTransformParent(Ref<Transform> targetNewParent);
    /// With no parent given, the anchor. The glide takes real time.
    void SetCameraTransformParent(Ref<Transform> targetNewParent, bool withoutTween,
                                  float duration);

    /// Places the rig: at once when told to ignore time, otherwise damped.
    void UpdateCamera(bool ignoreTimedeltaTime);

    /// From the camera to what it follows, as its last update left them.
    struct SightLine {
        Vec3 viewpoint;
        Vec3 aim;
    };
    /// None in the cab, or before the rig has followed anything.
    const std::optional<SightLine>& LastSightLine() const { return sightLine; }

    void OnFrame() override { UpdateAt(SmoothFollowUpdateType::EveryFrame); }
    void OnLateFrame() override { UpdateAt(SmoothFollowUpdateType::EveryFrameLate); }
    void OnPhysicsStep() override { UpdateAt(SmoothFollowUpdateType::PhysicsStep); }

private:
    void UpdateAt(SmoothFollowUpdateType moment);
    /// Returns whether there was a preset.
    bool Adopt(const std::optional<SmoothFollowData>& data);
    void TakeDriversSeat();
    void PlaceAnchor(bool atOnce);
    void Trail(bool atOnce);
    /// Where the rig stands for that heading and height.
    Vec3 Behind(Vec3 aim, float heading, float level) const;
    void NoteSightLine();
    /// Brings the camera in front of the nearest obstacle on any of its lines to the vehicle.
    void AvoidWalls(bool atOnce);
    /// The share of the line that is clear of obstacles.
    float ClearShare(Vec3 from, Vec3 to) const;
    /// The middle of the body of the vehicle that the target belongs to, if it has one.
    std::optional<Vec3> BodyMiddle();
    /// Where the camera will stand shortly if the rig is still swinging round after a change of
    /// preset or a turn.
    std::optional<Vec3> SwingAhead(Vec3 aim) const;

    Vec3 crossWallOffset;
    std::optional<SightLine> sightLine;
    std::optional<SmoothFollowData> sfdsave;  ///< The preset that waits for the fade.
    Ref<Transform> firstPersonTarget;
    /// Where the camera stood before a change of preset, which its next update keeps it at.
    std::optional<Vec3> setOutFrom;
    // Where the rig settles, were the vehicle to hold its course, and where it trails now.
    float settledHeading = 0;
    float settledLevel = 0;
    float trailHeading = 0;
    float trailLevel = 0;
    float heldShare = 1;  ///< Of the line to the camera, clear of an obstacle the swing will pass.
    float heldFor = 0;    ///< Seconds.
    float bodyClear = 1;  ///< Of the line from the middle of the body, when last looked along.
    bool lookAtBody = false;
    /// The scenery about the lines to the target, which the obstacles on them are picked from.
    Physics::NearbyScenery nearby;
    Ref<Collider> body;  ///< The vehicle's own collider, found for the target `bodyOf`.
    Ref<Transform> bodyOf;
};

}  // namespace kerbside
