#include "level/camera/SmoothFollow.h"

#include <algorithm>

#include "core/scenes/FadeEffect.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {
namespace {

constexpr float anchorRate = 10;
/// Metres that the camera keeps in front of an obstacle, so that its near plane does not cut in.
constexpr float clearance = 0.4f;
const Vec3 seatAngles{349, 0, 0};

/// Where the camera sits relative to a vehicle's "FirstPersonCameraTarget".
Vec3 SeatOffset(const std::string& vehicleName) {
    static const std::pair<const char*, Vec3> offsets[] = {
        {"car3", {0.22f, 0.06f, -0.04f}},  {"car2", {0.24f, 0, 0}},
        {"car1", {0.21f, -0.12f, -0.12f}}, {"car8", {0.21f, 0, -0.28f}},
        {"car4", {0.12f, 0, -0.26f}},      {"car5", {0.2f, -0.08f, -0.23f}},
        {"car6", {0.19f, 0.04f, -0.41f}},  {"car7", {0.35f, 0.2f, -0.56f}},
    };
    for (const auto& [key, offset] : offsets) {
        if (vehicleName.find(key) != std::string::npos) return offset;
    }
    return {0.21f, -0.15f, -0.13f};
}

}  // namespace

void SmoothFollow::Describe(TypeInfo<SmoothFollow>& type) {
    type.Field("cameraName", &SmoothFollow::cameraName)
        .Field("updateType", &SmoothFollow::updateType)
        .Field("target", &SmoothFollow::target)
        .Field("cameraList", &SmoothFollow::cameraList)
        .Field("distance", &SmoothFollow::distance)
        .Field("height", &SmoothFollow::height)
        .Field("rotationDamping", &SmoothFollow::rotationDamping)
        .Field("heightDamping", &SmoothFollow::heightDamping)
        .Field("distanceScale", &SmoothFollow::distanceScale)
        .Field("angleOffset", &SmoothFollow::angleOffset)
        .Field("positionOffset", &SmoothFollow::positionOffset)
        .Field("rotationOffset", &SmoothFollow::rotationOffset)
        .Field("isDetectWall", &SmoothFollow::isDetectWall)
        .Field("isFirstPerson", &SmoothFollow::isFirstPerson)
        .Field("cullLayer", &SmoothFollow::cullLayer)
        .Field("AnchorPoint", &SmoothFollow::AnchorPoint)
        .Field("cameraTransform", &SmoothFollow::cameraTransform)
        .Method("ChangeCameraByName", &SmoothFollow::ChangeCameraByName)
        .Method("FadeChange", &SmoothFollow::FadeChange)
        .Method("SearchAnchorPosition", &SmoothFollow::SearchAnchorPosition)
        .Method("CheckAnchorPoint", &SmoothFollow::CheckAnchorPoint)
        .Method("UpdateCamera", &SmoothFollow::UpdateCamera)
        .Method("SetCameraTransformParent",
                Overload<Ref<Transform>>(&SmoothFollow::SetCameraTransformParent));
}

std::optional<SmoothFollowData> SmoothFollow::ReturnCamera(const std::string& getCameraName) const {
    const auto found = std::ranges::find(cameraList, getCameraName, &SmoothFollowData::name);
    return found == cameraList.end() ? std::nullopt : std::optional(*found);
}

void SmoothFollow::FreashCameraData(const std::string& getCameraName,
                                    const SmoothFollowData& newData) {
    for (SmoothFollowData& data : cameraList) {
        if (data.name == getCameraName) data = newData;
    }
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName) {
    Log::Info("{}", getCameraName);
    CheckAnchorPoint();
    if (!Adopt(ReturnCamera(getCameraName))) return;
    if (isFirstPerson) {
        TakeDriversSeat();
    } else {
        SetCameraTransformParent(AnchorPoint);
    }
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime,
                                              float keeptime) {
    CheckAnchorPoint();
    sfdsave = ReturnCamera(getCameraName);
    FadeEffect::DoFade(ftime, GetObject(), "FadeChange", keeptime);
}

void SmoothFollow::FadeChange() {
    Adopt(sfdsave);
}

void SmoothFollow::SearchAnchorPosition() {
    AnchorPoint = GetTransform().Find("AnchorPoint");
    // In the cab the camera is not under the anchor, and must not be forgotten.
    if (AnchorPoint && AnchorPoint->ChildCount() > 0) cameraTransform = AnchorPoint->Child(0);
}

void SmoothFollow::CheckAnchorPoint() {
    if (!AnchorPoint) SearchAnchorPosition();
}

void SmoothFollow::SetCameraTransformParent(Ref<Transform> targetNewParent) {
    if (!cameraTransform) return;
    cameraTransform->SetParent(targetNewParent);
    cameraTransform->SetLocalPosition({});
    cameraTransform->SetLocalRotation({});
}

void SmoothFollow::SetCameraTransformParent(Ref<Transform> targetNewParent, bool withoutTween,
                                            float duration) {
    const Ref<Transform> parent = targetNewParent ? targetNewParent : AnchorPoint;
    if (withoutTween) {
        SetCameraTransformParent(parent);
    } else if (cameraTransform) {
        cameraTransform->SetParent(parent);
        tween::LocalPosition(cameraTransform, {}, duration).Unscaled();
        tween::LocalAngles(cameraTransform, {}, duration).Unscaled();
    }
}

void SmoothFollow::UpdateCamera(bool ignoreTimedeltaTime) {
    if (!target) return;
    if (AnchorPoint) {
        PlaceAnchor(ignoreTimedeltaTime);
    } else {
        SearchAnchorPosition();
    }

    if (!isFirstPerson) {
        Trail(ignoreTimedeltaTime);
        if (isDetectWall) AvoidWalls();
        // A cut lands where the camera settles, so it never starts out behind a wall.
        if (ignoreTimedeltaTime && AnchorPoint) {
            AnchorPoint->SetLocalPosition(positionOffset + crossWallOffset);
        }
    } else if (firstPersonTarget) {
        GetTransform().SetPosition(firstPersonTarget->Position());
        GetTransform().SetForward(firstPersonTarget->Forward());
    }
}

void SmoothFollow::UpdateAt(SmoothFollowUpdateType moment) {
    if (moment == updateType) UpdateCamera(false);
}

bool SmoothFollow::Adopt(const std::optional<SmoothFollowData>& data) {
    if (!data) {
        Log::Info("没有这个名字的摄像头.");
        return false;
    }
    cameraName = data->name;
    distance = data->distance;
    height = data->height;
    heightDamping = data->heightDamping;
    rotationDamping = data->rotationDamping;
    distanceScale = data->distanceScale;
    angleOffset = data->angleOffset;
    positionOffset = data->positionOffset;
    rotationOffset = data->rotationOffset;
    isDetectWall = data->isDetectWall;
    cullLayer = data->cullLayer;
    isFirstPerson = data->isFirstPerson;
    crossWallOffset = {};
    return true;
}

void SmoothFollow::TakeDriversSeat() {
    firstPersonTarget = nullptr;
    if (!target) return;
    for (const Ref<Transform>& part : target->GetComponentsInChildren<Transform>()) {
        if (part->Name() == "FirstPersonCameraTarget") firstPersonTarget = part;
    }
    if (!firstPersonTarget || !cameraTransform) return;

    SetCameraTransformParent(firstPersonTarget);
    const Ref<Transform> vehicle = target->Parent();
    cameraTransform->SetLocalPosition(SeatOffset(vehicle ? vehicle->Name() : ""));
    cameraTransform->SetLocalAngles(seatAngles);
}

void SmoothFollow::PlaceAnchor(bool atOnce) {
    const float factor = atOnce ? 1 : anchorRate * Time::Delta();
    const Vec3 wanted = atOnce ? positionOffset : positionOffset + crossWallOffset;
    AnchorPoint->SetLocalPosition(Lerp(AnchorPoint->LocalPosition(), wanted, factor));
    AnchorPoint->SetLocalRotation(
        Slerp(AnchorPoint->LocalRotation(), FromAngles(rotationOffset), factor));
}

void SmoothFollow::Trail(bool atOnce) {
    Transform& rig = GetTransform();
    const Vec3 aim = target->Position();
    float heading = target->Angles().y + angleOffset;
    float level = aim.y + height * distanceScale;
    if (!atOnce) {
        heading = LerpAngle(rig.Angles().y, heading, rotationDamping * Time::Delta());
        level = Lerp(rig.Position().y, level, heightDamping * Time::Delta());
    }
    const Vec3 behind =
        aim - AngleAxis(heading, axis::up) * axis::forward * distance * distanceScale;
    rig.SetPosition({behind.x, level, behind.z});
    rig.LookAt(aim);
}

void SmoothFollow::AvoidWalls() {
    const Transform& rig = GetTransform();
    const Vec3 aim = target->Position();
    const auto wall = PerRun<Physics>().CastLine(aim, rig.PointToWorld(positionOffset), cullLayer);
    if (!wall) {
        crossWallOffset = {};
        return;
    }
    const Vec3 back = aim - wall->point;
    const Vec3 stand = wall->point + Normalised(back) * std::min(clearance, Length(back));
    crossWallOffset = rig.PointToLocal(stand) - positionOffset;
}

}  // namespace kerbside
