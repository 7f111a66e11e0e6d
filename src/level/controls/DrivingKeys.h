#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Feeds the driving axes from the arrows or WASD, and the handbrake from Space.
class DrivingKeys : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    VirtualAxis steering;
    VirtualAxis throttle;
    VirtualAxis brakeAxis;
    VirtualAxis brakeButton;
};

}  // namespace kerbside
