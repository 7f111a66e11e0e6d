/*
 * Gathers drag movement between frames and publishes it as a speed on two axes.
 */
#include "level/controls/TouchPad.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TouchPad::Describe(TypeInfo<TouchPad>& type) {
    type.Field("registry", &TouchPad::registry);
}

void TouchPad::OnEnable() {
    across.Register(registry, "TX");
    upward.Register(registry, "TY");
}

void TouchPad::OnFrame() {
    // Taking the sum also empties it, so a frame without a drag gives 0. 30 pixels in 0.02 s give
    // 1500; the floor on the time prevents division by zero.
    const Vec2 speed = std::exchange(dragged, {}) / std::max(Time::UnscaledDelta(), 1e-3f);
    across.Set(speed.x);
    upward.Set(speed.y);
}

void TouchPad::OnDisable() {
    across.Unregister();
    upward.Unregister();
}

}  // namespace kerbside
