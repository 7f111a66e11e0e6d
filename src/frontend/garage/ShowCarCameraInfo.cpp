/*
 * Stores a camera pose and glides the main camera to it when the component is enabled, so that
 * switching objects on is enough to change the view.
 */
#include "frontend/garage/ShowCarCameraInfo.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void ShowCarCameraInfo::Describe(TypeInfo<ShowCarCameraInfo>& type) {
    type.Field("targetPosition", &ShowCarCameraInfo::targetPosition)
        .Field("targetRotation", &ShowCarCameraInfo::targetRotation)
        .Method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}

void ShowCarCameraInfo::ReadTargetCamera() {
    // Local values are read because OnEnable animates local values; world ones would be off under
    // a parent that is moved or turned.
    const Transform& camera = Camera::Main()->GetTransform();
    targetPosition = camera.LocalPosition();
    targetRotation = camera.LocalAngles();
}

void ShowCarCameraInfo::OnEnable() {
    constexpr float moveTime = 0.5f;
    if (!Camera::Main()) return;
    Transform& camera = Camera::Main()->GetTransform();
    // Ends a glide that another pose may have begun. Otherwise both would pull at the camera until
    // the older one ran out.
    tween::KillByTarget(camera);
    tween::LocalPosition(camera, targetPosition, moveTime);
    tween::LocalAngles(camera, targetRotation, moveTime);
}

}  // namespace kerbside
