#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Out of bounds: posts "OutSide" whenever the player's vehicle enters it.
class OutSideTriger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Tells the level rule, once, that the player's vehicle has passed.
class CarPassCheck : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A zone for goods: posts "GoodChange" whenever an object named "good" enters or leaves it.
class GoodTriger : public Component {
public:
    std::vector<Ref<Transform>> goods;  ///< Freed from their parents at the start.
    int totleGoods = 0;                 ///< Now inside.

    static void Describe(TypeInfo<GoodTriger>& type);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Count(other, 1); }
    void OnTriggerExit(Collider& other) override { Count(other, -1); }

private:
    void Count(const Collider& visitor, int change);
};

/// A marker for designers.
class MotorMissionPoint : public Component {};

}  // namespace kerbside
