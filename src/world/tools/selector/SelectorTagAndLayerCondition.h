#pragma once

#include "engine/scene/LayerMask.h"
#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

/// Culls results by parts of their tags, in the same letter case, and by their layers.
class SelectorTagAndLayerCondition : public SelectorCondition {
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    LayerMask exceptLayers;
    LayerMask expectLayers;

    static void Describe(TypeInfo<SelectorTagAndLayerCondition>& type);

    void CullResult() override;
};

}  // namespace kerbside
