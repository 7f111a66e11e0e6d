#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "level/camera/SmoothFollowData.h"

namespace kerbside {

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
    void AvoidWalls();

    Vec3 crossWallOffset;
    std::optional<SmoothFollowData> sfdsave;  ///< The preset that waits for the fade.
    Ref<Transform> firstPersonTarget;
};

}  // namespace kerbside
