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
    animator->CrossFade(steering > 0   ? "DriveTurnRight"
                        : steering < 0 ? "DriveTurnLeft"
                                       : "IdleDrive",
                        fadeSeconds);
}

}  // namespace kerbside
