#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A camera pivot that any drag swings round and the scroll wheel zooms.
class CameraRotation : public Component {
public:
    float X = 0;         ///< Heading in degrees.
    float Y = 0;         ///< Pitch in degrees.
    float Speed = 0.2f;  ///< Degrees a pixel.
    float MaxY = 60;
    float MinY = -10;

    static void Describe(TypeInfo<CameraRotation>& type);

    void OnFrame() override;
};

}  // namespace kerbside
