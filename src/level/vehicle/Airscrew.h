#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Helicopter;

/// Turns rotor blades about their Z axis with the power of the `Helicopter` at their root.
class Airscrew : public Component {
public:
    float maxSpeed = 2000;  ///< Degrees a second.

    static void Describe(TypeInfo<Airscrew>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Helicopter> helicopter;
    float nowSpeed = 0;
};

}  // namespace kerbside
