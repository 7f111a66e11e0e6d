#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Car;
class NPCCarGuider;

/// Sets the guide car's wanted speed so that it stays a little ahead of the player.
class NPCSpeedControl : public Component {
public:
    Ref<NPCCarGuider> nPCCarGuider;
    float keepDiatance = 20;      ///< Metres.
    float maxSpeed = 20;          ///< Metres a second. With the player close, it may add this much.
    float changeFastSpeed = 100;  ///< Metres a second, each second.

    Vec3 userCarVelocity;
    float taragetSpeed = 0;
    float nowDistance = 0;

    static void Describe(TypeInfo<NPCSpeedControl>& type);

    void SpeedControl();

    /// The player's car, or none while there is none.
    Ref<Car> target();
    /// The player's, measured level.
    float carSpeed();
    bool isBackwardSpeed();

    void OnFrame() override { SpeedControl(); }

private:
    Ref<Car> _target;
};

}  // namespace kerbside
