#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Animator;

/// Has the driver's figure lean the way the player steers.
class DriverMan : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Animator> animator;
};

}  // namespace kerbside
