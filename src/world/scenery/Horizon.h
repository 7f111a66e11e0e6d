#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps its object centred on the main camera, so that the far hills never come nearer. Of its
/// children "0" to "3" it shows the current environment's.
class Horizon : public Component {
public:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace kerbside
