#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class CarParkGameRule;

/// Keeps the follow camera at least this far out.
class DistanceScaleInfo : public Component {
public:
    float targetScale = 1;

    static void Describe(TypeInfo<DistanceScaleInfo>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<CarParkGameRule> gameRule;
};

}  // namespace kerbside
