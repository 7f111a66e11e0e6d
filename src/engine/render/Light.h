#pragma once

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Shines along its object's forward axis.
class Light : public Component {
public:
    enum class Kind {
        Directional,  ///< The sun or the moon. Only the one enabled last shines.
        Point,        ///< Lights the ground below and what stands on it. There may be hundreds.
        Spot,         ///< Only the two nearest to the camera shine.
    };

    Kind kind = Kind::Point;
    Colour colour;
    float intensity = 1;
    float range = 10;         ///< Metres.
    float spotAngle = 50;     ///< Degrees across the cone.
    bool castsShadow = true;  ///< Only a directional light can.
    bool nightOnly = false;   ///< Burns only while the atmosphere is dark.

    static void Describe(TypeInfo<Light>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerbside
