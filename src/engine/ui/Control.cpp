/*
 * Gives a control its press animation and its click. Presses set the target of a damped spring
 * that OnFrame moves, Influence turns its state into a zoom, and a click that is let through ends
 * in Operate.
 */
#include "engine/ui/Control.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr Colour lockedTint{0.58f, 0.61f, 0.68f, 0.8f};
constexpr float stiffness = 900;
constexpr float damping = 26;
constexpr float longestStep = 0.02f;  ///< Seconds; the spring is unstable over much longer ones.

}  // namespace

void Control::Describe(TypeInfo<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("pressScale", &Control::pressScale)
        .Field("silent", &Control::silent);
}

void Control::OnFrame() {
    const float target = presses > 0 && interactable ? 1 : 0;
    const float seconds = std::min(Time::UnscaledDelta(), longestStep);
    // Damping is below the critical 2 * sqrt(900) = 60, so the squash overshoots before it
    // settles.
    squashSpeed += ((target - squash) * stiffness - squashSpeed * damping) * seconds;
    squash += squashSpeed * seconds;
    // Settles on exactly 0 or 1, so that Influence can skip the zoom of a control at rest.
    if (std::abs(target - squash) + std::abs(squashSpeed) < 1e-3f) {
        squash = target;
        squashSpeed = 0;
    }
}

void Control::Influence(Appearance& appearance) const {
    if (!interactable) appearance.tint = appearance.tint * lockedTint;
    if (squash == 0) return;
    const float zoom = 1 + (pressScale - 1) * squash;
    // Keeps the centre in place: zoomed to 0.9, a centre at (100, 50) shifts by (10, 5), and 100 *
    // 0.9 + 10 = 100.
    appearance.shift += RectOf(*this).ScreenRect().Centre() * (appearance.zoom * (1 - zoom));
    appearance.zoom *= zoom;
}

void Control::OnPointerDown(const Pointer&) {
    ++presses;
    // Even a tap that is over within a frame shows.
    if (interactable) squash = std::max(squash, 0.5f);
}

void Control::OnPointerClick(const Pointer&) {
    if (!interactable || !IsRunning()) return;
    if (!silent && *playClick) (*playClick)();
    Operate();
}

}  // namespace kerbside
