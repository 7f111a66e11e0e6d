/*
 * Copies the state of the keyboard to the driving axes each frame, and holds their registrations
 * only while the component is enabled.
 */
#include "level/controls/DrivingKeys.h"

#include "engine/input/Input.h"

namespace kerbside {

void DrivingKeys::OnEnable() {
    steering.Register(Registry::Driving, "Horizontal");
    throttle.Register(Registry::Driving, "Vertical");
    brakeAxis.Register(Registry::Driving, "Jump");
    // The same name is registered as a button too, for readers that ask for a button and not an
    // axis.
    brakeButton.RegisterButton(Registry::Driving, "Jump");
}

void DrivingKeys::OnFrame() {
    steering.Set(Input::HorizontalKeys());
    throttle.Set(Input::VerticalKeys());
    brakeAxis.Set(Input::KeyHeld("Space") ? 1 : 0);
    // Reads back the value set just above, so the axis has to come first.
    brakeButton.Set(brakeAxis.Get());
}

void DrivingKeys::OnDisable() {
    for (VirtualAxis* axis : {&steering, &throttle, &brakeAxis, &brakeButton}) axis->Unregister();
}

}  // namespace kerbside
