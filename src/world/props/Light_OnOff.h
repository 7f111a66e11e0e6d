#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Blinks another object, starting with it off.
class Light_OnOff : public Component {
public:
    Ref<SceneObject> light;

    static void Describe(TypeInfo<Light_OnOff>& type);

    /// One blink.
    void OnOff();

    void OnStart() override;

private:
    Task Blink();
};

}  // namespace kerbside
