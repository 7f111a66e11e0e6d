#pragma once

#include "world/placement/GroundSettler.h"

namespace kerbside {

/// Settles an object on the highest ground within reach.
class SetGroundPosition : public GroundSettler {
public:
    /// The highest ground within `detectOffset` of the position, or else the point that far below
    /// it. A trigger counts only when its name holds "Ground".
    static Vec3 GetGroundPosition(Vec3 sourcePosition, int detectOffset, LayerMask layerMask);
    Vec3 GetGroundPosition(Vec3 sourcePosition) const;
    void SetToGroundPosiiton(SceneObject& targetObject, float targetUpOffset);
    void SetTOGround() override;
};

}  // namespace kerbside
