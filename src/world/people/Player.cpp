/*
 * Walks a character on foot from two input axes. They give a velocity along the object's forward
 * direction, a turn of the object, and a walking or standing state; the controller then carries
 * out the move. The vertical part of moveDirection is carried over from frame to frame, which is
 * how a fall gathers speed.
 */
#include "world/people/Player.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr float steeringDegreesPerSecond = 100;
constexpr float aboutTurnRate = 5;

}  // namespace

void Player::Describe(TypeInfo<Player>& type) {
    type.Field("animator", &Player::animator)
        .Field("body", &Player::body)
        .Field("speed", &Player::speed)
        .Field("gravity", &Player::gravity)
        .Field("controller", &Player::controller)
        .Field("state", &Player::state)
        .Field("forwardVelocity", &Player::forwardVelocity)
        .Field("moveDirection", &Player::moveDirection)
        .Method("ChangeState", &Player::ChangeState);
}

void Player::ChangeState(PlayerState newState) {
    // OnFrame asks for a state in every frame. The exchange yields the old one, so the trigger is
    // set only on a change.
    if (std::exchange(state, newState) == newState) return;
    animator->SetTrigger(state == PlayerState::walk ? "Walk" : "Stand");
}

void Player::OnStart() {
    controller = GetComponent<CharacterController>();
}

void Player::OnFrame() {
    const VirtualInput& input = VirtualInput::Of(Registry::Driving);
    const float ahead = input.Axis("Vertical");
    const float aside = input.Axis("Horizontal");
    const float seconds = Time::Delta();

    // On the ground the fall starts again from 0, but one frame of gravity still presses down. At
    // gravity 20 and 0.02 s that is -0.4, and a following frame in the air makes it -0.8.
    const float climb = (controller->Grounded() ? 0 : moveDirection.y) - gravity * seconds;
    moveDirection = GetTransform().Forward() * ahead * speed + axis::up * climb;

    if (ahead != 0) {
        // Only the figure turns round. The object keeps its heading, so a negative axis still
        // moves it backwards.
        const Quat facing = FromAngles({0, ahead > 0 ? 0 : 180, 0});
        body->SetLocalRotation(Slerp(body->LocalRotation(), facing, aboutTurnRate * seconds));
    }
    // The sign swaps the steering when walking backwards: with aside at 1, a frame of 0.02 s turns
    // by 2 degrees going ahead and by -2 going back.
    GetTransform().Rotate({0, Sign(ahead) * aside * steeringDegreesPerSecond * seconds, 0});
    ChangeState(ahead != 0 || aside != 0 ? PlayerState::walk : PlayerState::stand);
    controller->Move(moveDirection * seconds);
}

}  // namespace kerbside
