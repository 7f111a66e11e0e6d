#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/spline/Polyline.h"

namespace kerbside {

class Renderer;

/// Leads the `RCCAIControl` beside it round a circuit, and holds the car while its way is blocked.
class Motorist : public Component {
public:
    LayerMask givesWayTo;
    float gap = 9;  ///< Metres ahead of the car's middle that must be clear.
    /// Seconds without headway after which it returns to its lane, once nobody is looking.
    float patience = 20;
    Ref<Renderer> bodywork;

    static void Describe(TypeInfo<Motorist>& type);

    /// Puts the car that many metres along a closed line, and drives off.
    void SetOut(Polyline route, float along);

    void OnPhysicsStep() override;

private:
    void MoveToLane();
    void AimFurther();
    bool IsWayBlocked() const;

    Polyline circuit;
    Ref<Transform> aim;
    float aimAlong = 0;
    float stalledFor = 0;
};

}  // namespace kerbside
