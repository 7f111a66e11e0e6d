/*
 * Places an arrow at `target` in each late frame, turns it towards `lookTarget` and hides it by a
 * scale of 0. The object stays active while hidden, so the next late frame can show it again. The
 * tilt worked out at the end of a frame is kept in `angleOffset` and applied in the next one.
 */
#include "level/hud/MissionArrow.h"

#include "engine/render/Material.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

constexpr float nearestShown = 20;
constexpr float furthestShown = 5000;

}  // namespace

void MissionArrow::Describe(TypeInfo<MissionArrow>& type) {
    type.Field("target", &MissionArrow::target)
        .Field("arrowMat", &MissionArrow::arrowMat)
        .Field("value1", &MissionArrow::value1)
        .Field("value2", &MissionArrow::value2)
        .Field("show", &MissionArrow::show)
        .Field("lookTarget", &MissionArrow::lookTarget)
        .Field("angleOffset", &MissionArrow::angleOffset)
        .Method("ChangeColor", &MissionArrow::ChangeColor);
}

void MissionArrow::OnLateFrame() {
    Transform& self = GetTransform();
    if (!lookTarget) return self.SetLocalScale(Vec3(0));

    const Vec3 way = Flat(lookTarget->Position() - target->Position());
    self.SetPose(target->Position(), FromAngles({0, Yaw(way), 0}) * FromAngles(angleOffset));
    const bool visible = show && Length(way) >= nearestShown && Length(way) <= furthestShown;
    self.SetLocalScale(Vec3(visible ? 1 : 0));

    // 1 when the arrow points along the target's forward direction or against it, 0 when it points
    // across. At 45 degrees it is |45 - 90| / 90 = 0.5, which with the default values gives a
    // pitch of 7.5 and a roll of 10.
    const float lengthwise =
        std::abs(Angle(Flat(target->Forward()), Flat(self.Forward())) - 90) / 90;
    angleOffset.x = lengthwise * value1;
    angleOffset.z = (1 - lengthwise) * value2;
}

void MissionArrow::ChangeColor(Colour color) {
    arrowMat->colour = color;
}

}  // namespace kerbside
