#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

/// The finish of free mode, which leads to the prize and then to the result.
class FreeModeSucceedTrigger : public Component {
public:
    /// Exactly the one layer of the player's vehicle; several layers match nothing.
    LayerMask triggerLayer = LayerMask::All();
    bool doOnce = true;  ///< It has not been crossed yet.

    static void Describe(TypeInfo<FreeModeSucceedTrigger>& type);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
