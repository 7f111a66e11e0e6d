#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Moves the main camera to a pose of its own whenever it is enabled.
class ShowCarCameraInfo : public Component {
public:
    // Both are relative to the camera's parent.
    Vec3 targetPosition;
    Vec3 targetRotation;

    static void Describe(TypeInfo<ShowCarCameraInfo>& type);

    /// A designer's operation: takes the camera's present pose.
    void ReadTargetCamera();

    void OnEnable() override;
};

}  // namespace kerbside
