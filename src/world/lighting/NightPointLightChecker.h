#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Light;

/// Lets a light burn only when the player has chosen night.
class NightPointLightChecker : public Component {
public:
    Ref<Light> targetLight;

    static void Describe(TypeInfo<NightPointLightChecker>& type);

    void OnCreate() override;

    /// Also answers the notification of that name.
    void CheckPointLight();
    /// For designers: takes the light on its own object.
    void Reset();
};

}  // namespace kerbside
