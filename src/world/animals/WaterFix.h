#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

class AnimalAINpcWater;

/// Looks a metre down twice a second, and tells its animal whether that is water.
class WaterFix : public Component {
public:
    LayerMask layer;
    Ref<AnimalAINpcWater> aiNpcWater;  ///< The parent's if left empty.

    static void Describe(TypeInfo<WaterFix>& type);

    void Probe();

    void OnStart() override;
};

}  // namespace kerbside
