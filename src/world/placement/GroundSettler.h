#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

/// The base of components that settle their object on the ground just above or below it.
class GroundSettler : public Component {
public:
    LayerMask groundLayer;
    int groundDetectOffset = 1;  ///< Metres probed, both upward and downward.
    float upOffset = 0.05f;
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    Vec3 groundPosiiton;  ///< Where it last put something.

    static void Describe(TypeInfo<GroundSettler>& type);

    /// Leaves the object active.
    virtual void SetTOGround() = 0;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
