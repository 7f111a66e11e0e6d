/*
 * Keeps heading and pitch in its own fields, updates them from the drag and writes them to the
 * pivot each frame, so a rotation set elsewhere does not last.
 */
#include "level/camera/CameraRotation.h"

#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CameraRotation::Describe(TypeInfo<CameraRotation>& type) {
    type.Field("X", &CameraRotation::X)
        .Field("Y", &CameraRotation::Y)
        .Field("Speed", &CameraRotation::Speed)
        .Field("MaxY", &CameraRotation::MaxY)
        .Field("MinY", &CameraRotation::MinY);
}

void CameraRotation::OnFrame() {
    constexpr float zoomPerNotch = 0.99f;
    if (const Vec2 drag = Input::DragDelta(); drag != Vec2()) {
        // Adding 360 keeps small negative headings positive: 10 with a drag of -100 at speed 0.2
        // gives -10, stored as 350.
        X = std::fmod(X + Speed * drag.x + 360, 360.f);
        Y = Clamp(Y - Speed * drag.y, MinY, MaxY);
    }
    Transform& pivot = GetTransform();
    // A still wheel gives a power of 0, a factor of 1, and so no zoom.
    pivot.SetLocalScale(pivot.LocalScale() * std::pow(zoomPerNotch, Input::WheelDelta().y));
    pivot.SetAngles({Y, X, 0});
}

}  // namespace kerbside
