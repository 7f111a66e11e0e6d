/*
 * Picks one of three driving animations from the steering axis each frame and cross-fades to it.
 * Exactly 0 means idle; the slightest steering plays the turn to that side.
 */
#include "level/vehicle/DriverMan.h"

#include "engine/animation/Animator.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

void DriverMan::OnStart() {
    animator = GetComponent<Animator>();
}

void DriverMan::OnFrame() {
    constexpr float fadeSeconds = 0.2f;  // A tenth of a clip.
    const float steering = VirtualInput::Of(Registry::Driving).Axis("Horizontal");
    const char* turn = steering > 0 ? "DriveTurnRight" : "DriveTurnLeft";
    animator->CrossFade(steering == 0 ? "IdleDrive" : turn, fadeSeconds);
}

}  // namespace kerbside
