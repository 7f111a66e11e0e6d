#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class CharacterController;

/// A character on foot, led by the driving axes.
class Player : public Component {
public:
    enum class PlayerState { stand, walk };

    Ref<Animator> animator;
    Ref<Transform> body;  ///< The figure, which turns round to walk backwards.
    float speed = 6;      ///< m/s.
    float gravity = 20;

    Ref<CharacterController> controller;
    PlayerState state = PlayerState::stand;
    float forwardVelocity = 0;  ///< Not used.
    Vec3 moveDirection;         ///< This frame's velocity.

    static void Describe(TypeInfo<Player>& type);

    void ChangeState(PlayerState newState);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
