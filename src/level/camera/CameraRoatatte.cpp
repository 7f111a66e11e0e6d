/*
 * Turns its pivot by a fixed step each frame unless a gesture axis is positive.
 */
#include "level/camera/CameraRoatatte.h"

#include "engine/input/VirtualInput.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CameraRoatatte::Describe(TypeInfo<CameraRoatatte>& type) {
    type.Field("RotatesPeed", &CameraRoatatte::RotatesPeed)
        .Field("RotateDuring", &CameraRoatatte::RotateDuring)
        .Field("rotateTime", &CameraRoatatte::rotateTime);
}

void CameraRoatatte::OnFrame() {
    constexpr float slightest = 0.01f;
    const VirtualInput& gesture = VirtualInput::Of(Registry::Gesture);
    // The sign counts: a drag left or down gives a negative axis, and -0.5 is below 0.01, so the
    // turning goes on. Either axis at 0.01 or more stops it.
    if (gesture.Axis("TX") < slightest && gesture.Axis("TY") < slightest) {
        GetTransform().Rotate({0, RotatesPeed, 0});
    }
}

}  // namespace kerbside
