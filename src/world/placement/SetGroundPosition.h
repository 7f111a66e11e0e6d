#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

/// Settles an object on the ground just above or below it.
class SetGroundPosition : public Component {
public:
    LayerMask groundLayer;
    int groundDetectOffset = 1;  ///< Metres probed, both upward and downward.
    float upOffset = 0.05f;
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    Vec3 groundPosiiton;  ///< Where it last put something.

    static void Describe(TypeInfo<SetGroundPosition>& type);

    /// The highest ground within `detectOffset` of the position, or else the point that far below
    /// it. A trigger counts only when its name holds "Ground".
    static Vec3 GetGroundPosition(Vec3 sourcePosition, int detectOffset, LayerMask layerMask);
    Vec3 GetGroundPosition(Vec3 sourcePosition) const;
    void SetToGroundPosiiton(SceneObject& targetObject, float targetUpOffset);
    void SetTOGround();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
