/*
 * Moves a wanted angle by input and idle turn, then lets the shown angle glide after it. The two
 * are plain numbers that may pass 360, so the glide never jumps at a full turn.
 */
#include "level/camera/CameraTouchCtrl.h"

#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr float designWidth = 1280;
constexpr float idleTurn = -3;  ///< Degrees a second.
constexpr float lowestPitch = 5;
constexpr float highestPitch = 70;
constexpr float followRate = 5;

}  // namespace

void CameraTouchCtrl::Describe(TypeInfo<CameraTouchCtrl>& type) {
    type.Field("speed", &CameraTouchCtrl::speed)
        .Field("angle", &CameraTouchCtrl::angle)
        .Field("nowAngle", &CameraTouchCtrl::nowAngle)
        .Field("scale", &CameraTouchCtrl::scale)
        .Field("useAutoRota", &CameraTouchCtrl::useAutoRota)
        .Method("ResetCamera", &CameraTouchCtrl::ResetCamera);
}

void CameraTouchCtrl::ResetCamera(const NotificationCenter::Notification&) {
    angle = oldAngle;
    // The idle turn lets the heading grow without end. Cutting -750 to -30 looks the same but
    // spares the glide back two whole turns.
    nowAngle.y = std::fmod(nowAngle.y, 360.f);
}

void CameraTouchCtrl::OnStart() {
    // Must be taken before the first frame, which already changes the angle.
    oldAngle = angle;
    NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera");
    // A drag across a wider screen would otherwise turn further: at 2560 wide, 0.5 becomes 0.25.
    speed *= designWidth / Screen::Size().x;
}

void CameraTouchCtrl::OnFrame() {
    const VirtualInput& input = VirtualInput::Of(Registry::Joystick);
    angle.y += (input.Axis("TX") * speed + (useAutoRota ? idleTurn : 0)) * Time::Delta();
    angle.x = Clamp(angle.x - input.Axis("TY") * speed * Time::Delta(), lowestPitch, highestPitch);
    // At 60 frames a second this closes a twelfth of the gap each frame.
    nowAngle = Lerp(nowAngle, angle, followRate * Time::Delta());
    GetTransform().SetAngles(nowAngle);
}

}  // namespace kerbside
