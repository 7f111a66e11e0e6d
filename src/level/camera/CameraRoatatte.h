#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A camera pivot that keeps turning, except while a finger drags right or up.
class CameraRoatatte : public Component {
public:
    float RotatesPeed = 1.5f;  ///< Degrees a frame.
    float RotateDuring = 2;
    float rotateTime = 0;

    static void Describe(TypeInfo<CameraRoatatte>& type);

    void OnFrame() override;
};

}  // namespace kerbside
