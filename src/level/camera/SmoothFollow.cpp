#include "level/camera/SmoothFollow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/scenes/FadeEffect.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {
namespace {

constexpr float anchorRate = 10;
/// Metres that the camera keeps in front of an obstacle, so that its near plane does not cut in.
constexpr float clearance = 0.4f;
/// Seconds ahead that the camera looks out for obstacles where its damped swing takes it. The
/// anchor takes about that long to glide in front of one, so it is there when the swing arrives.
constexpr float lookAhead = 0.2f;
/// Metres that the swing must still have to go before it is worth a look of its own.
constexpr float swingWorthALook = 1;
/// Metres that the lines to the target may move before the scenery about them is looked up again.
/// At top speed that is every few updates.
constexpr float nearbySlack = 2;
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
    // From one view behind the vehicle to another, the camera sets out from where it stands. The
    // new preset's distance would otherwise put it at once wherever that is, behind a house or
    // among the leaves on the pavement after the close-up at the doors, until it had glided out.
    const bool wasBehind =
        cameraTransform && AnchorPoint && cameraTransform->Parent() == AnchorPoint;
    const Vec3 stood = wasBehind ? AnchorPoint->Position() : Vec3();
    if (!Adopt(ReturnCamera(getCameraName))) return;
    if (isFirstPerson) {
        TakeDriversSeat();
    } else {
        SetCameraTransformParent(AnchorPoint);
        if (wasBehind) setOutFrom = stood;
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
        if (const auto stood = std::exchange(setOutFrom, std::nullopt);
            stood && AnchorPoint && !ignoreTimedeltaTime) {
            AnchorPoint->SetPosition(*stood);
        }
        if (isDetectWall) AvoidWalls(ignoreTimedeltaTime);
        // A cut lands where the camera settles, so it never starts out behind a wall.
        if (ignoreTimedeltaTime && AnchorPoint) {
            AnchorPoint->SetLocalPosition(positionOffset + crossWallOffset);
        }
        NoteSightLine();
    } else {
        sightLine.reset();
        if (firstPersonTarget) {
            GetTransform().SetPosition(firstPersonTarget->Position());
            GetTransform().SetForward(firstPersonTarget->Forward());
        }
    }
}

void SmoothFollow::NoteSightLine() {
    if (!cameraTransform) {
        sightLine.reset();
        return;
    }
    // The camera stands at its anchor, which has just been placed in the rig, whose matrix is up
    // to date; asking the camera would work its place out once more.
    const bool atAnchor = AnchorPoint && cameraTransform->Parent() == AnchorPoint &&
                          cameraTransform->LocalPosition() == Vec3();
    const Vec3 viewpoint = atAnchor ? GetTransform().PointToWorld(AnchorPoint->LocalPosition())
                                    : cameraTransform->Position();
    sightLine = SightLine{viewpoint, target->Position()};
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
    heldFor = 0;
    bodyClear = 1;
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
    settledHeading = Heading(target->Rotation()) + angleOffset;
    settledLevel = aim.y + height * distanceScale;
    float heading = settledHeading;
    float level = settledLevel;
    if (!atOnce) {
        heading = LerpAngle(Heading(rig.Rotation()), heading, rotationDamping * Time::Delta());
        level = Lerp(rig.Position().y, level, heightDamping * Time::Delta());
    }
    rig.SetPosition(Behind(aim, heading, level));
    rig.LookAt(aim);
    trailHeading = heading;
    trailLevel = level;
}

Vec3 SmoothFollow::Behind(Vec3 aim, float heading, float level) const {
    const Vec3 behind =
        aim - AngleAxis(heading, axis::up) * axis::forward * distance * distanceScale;
    return {behind.x, level, behind.z};
}

void SmoothFollow::AvoidWalls(bool atOnce) {
    const Transform& rig = GetTransform();
    const Vec3 aim = target->Position();
    const Vec3 wanted = rig.PointToWorld(positionOffset);
    // The target stands above the body, most of all on a coach, and may see over a low prop that
    // hides the body itself. That line is looked along every other update, which is still well
    // within the time the anchor takes to glide.
    lookAtBody = atOnce || !lookAtBody;
    const std::optional<Vec3> middle = lookAtBody ? BodyMiddle() : std::nullopt;
    const std::optional<Vec3> ahead = SwingAhead(aim);

    // The lines move a little from one update to the next, so the scenery about them is looked up
    // only now and then.
    Vec3 low = glm::min(aim, wanted);
    Vec3 high = glm::max(aim, wanted);
    for (const std::optional<Vec3>& end : {middle, ahead}) {
        if (!end) continue;
        low = glm::min(low, *end);
        high = glm::max(high, *end);
    }
    PerRun<Physics>().Gather(nearby, low, high, cullLayer, nearbySlack);

    float clear = ClearShare(aim, wanted);
    if (lookAtBody) bodyClear = middle ? ClearShare(*middle, wanted) : 1;
    clear = std::min(clear, bodyClear);
    // An obstacle where the swing is going holds the camera in until the swing has had time to
    // pass it, even once the swing's look goes beyond it.
    heldFor -= Time::Delta();
    if (ahead) {
        const float share = ClearShare(aim, *ahead);
        if (share < 1 && (heldFor <= 0 || share <= heldShare)) {
            heldShare = share;
            heldFor = lookAhead;
        }
    }
    if (heldFor > 0) clear = std::min(clear, heldShare);
    if (clear >= 1) {
        crossWallOffset = {};
        return;
    }
    const Vec3 wall = aim + (wanted - aim) * clear;
    const Vec3 back = aim - wall;
    const Vec3 stand = wall + Normalised(back) * std::min(clearance, Length(back));
    crossWallOffset = rig.PointToLocal(stand) - positionOffset;
}

float SmoothFollow::ClearShare(Vec3 from, Vec3 to) const {
    const float length = Distance(from, to);
    if (length == 0) return 1;
    const auto wall = PerRun<Physics>().CastLine(nearby, from, to);
    return wall ? wall->distance / length : 1;
}

std::optional<Vec3> SmoothFollow::BodyMiddle() {
    const Ref<Transform> vehicle = target->Parent();
    if (!vehicle) return std::nullopt;
    if (bodyOf != target) {
        bodyOf = target;
        body = vehicle->GetComponent<Collider>();
    }
    if (!body || body->trigger) return std::nullopt;
    return vehicle->PointToWorld(body->centre);
}

std::optional<Vec3> SmoothFollow::SwingAhead(Vec3 aim) const {
    const Transform& rig = GetTransform();
    // Damping closes the same share of the gap in each like stretch of time.
    const float turned = 1 - std::exp(-rotationDamping * lookAhead);
    const float risen = 1 - std::exp(-heightDamping * lookAhead);
    const Vec3 there = Behind(aim, LerpAngle(trailHeading, settledHeading, turned),
                              Lerp(trailLevel, settledLevel, risen));
    if (Distance(there, rig.Position()) < swingWorthALook) return std::nullopt;
    return there + LookRotation(aim - there) * positionOffset;
}

}  // namespace kerbside
