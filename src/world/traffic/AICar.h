#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class RoadPoint;

/// Slides its `Body` from one road point to the next at a fixed speed, and then straight on.
class AICar : public Component {
public:
    Ref<RoadPoint> point;

    static void Describe(TypeInfo<AICar>& type);

    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace kerbside
