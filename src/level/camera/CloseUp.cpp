/*
 * Works out, once at start, the follow settings that put the camera at the viewpoint looking at
 * the aim, and writes them into the rig's list. A preset already in use changes only when it is
 * next adopted.
 */
#include "level/camera/CloseUp.h"

#include "engine/scene/TypeInfo.h"
#include "level/camera/SmoothFollow.h"

namespace kerbside {

void CloseUp::Describe(TypeInfo<CloseUp>& type) {
    type.Field("preset", &CloseUp::preset)
        .Field("target", &CloseUp::target)
        .Field("subject", &CloseUp::subject)
        .Field("viewpoint", &CloseUp::viewpoint)
        .Field("aim", &CloseUp::aim);
}

void CloseUp::OnStart() {
    const Ref<SmoothFollow> rig = FindComponent<SmoothFollow>();
    if (!rig) return;
    std::optional<SmoothFollowData> data = rig->ReturnCamera(preset);
    if (!data) return;

    // From the viewpoint to the target in the vehicle's axes: (3, -1, 4) gives distance 5 and
    // height 1.
    const Vec3 toTarget =
        GetTransform().DirectionToLocal(target->Position() - subject->Position()) - viewpoint;
    data->distance = Length(Flat(toTarget));
    data->height = -toTarget.y;
    data->angleOffset = Yaw(toTarget);
    // The rig itself looks at the target, so this holds only the extra turn from there to the aim.
    data->rotationOffset =
        ToAngles(Inverse(LookRotation(toTarget)) * LookRotation(aim - viewpoint));
    rig->FreashCameraData(preset, *data);
}

}  // namespace kerbside
