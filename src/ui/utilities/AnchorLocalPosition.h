#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Designers' operations that move an object and leave its children where they are.
class AnchorLocalPosition : public Component {
public:
    Vec3 anchorValue{1};  ///< A factor for each axis of the local position.
    Vec3 targetPosition;  ///< Local.

    static void Describe(TypeInfo<AnchorLocalPosition>& type);

    /// Takes the present position as the target.
    void Reset();
    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
};

}  // namespace kerbside
