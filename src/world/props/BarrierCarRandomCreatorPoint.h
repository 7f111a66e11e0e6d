#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "world/props/TransformInfo.h"

namespace kerbside {

class BarrierCarLoader;
class Template;

/// Marks where a parked car stands, and makes way for one soon after it starts.
class BarrierCarRandomCreatorPoint : public Component {
public:
    LayerMask groundLayer;
    int groundDetectOffset = 1;  ///< Metres probed for ground, both upward and downward.
    Ref<BarrierCarLoader> barrierCarLoader;
    TransformInfo currentTransformInfo;
    float createdWithDelay = 0.2f;  ///< Seconds of game time.

    static void Describe(TypeInfo<BarrierCarRandomCreatorPoint>& type);

    /// Makes the car and removes the marker.
    void Init();
    void CreateBarrierCar();
    Ref<SceneObject> InstantiateBarrierCar(const TransformInfo& info, const Template& car) const;

    void OnStart() override;
};

}  // namespace kerbside
