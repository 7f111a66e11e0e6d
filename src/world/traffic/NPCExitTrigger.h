#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Stops the guide car for good when it enters.
class NPCExitTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
