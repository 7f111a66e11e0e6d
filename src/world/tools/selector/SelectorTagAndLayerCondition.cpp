/*
 * Filters results of whatever component type by words in the tag, and then by layer.
 */
#include "world/tools/selector/SelectorTagAndLayerCondition.h"

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SelectorTagAndLayerCondition::Describe(TypeInfo<SelectorTagAndLayerCondition>& type) {
    using Self = SelectorTagAndLayerCondition;
    type.Base<SelectorCondition>()
        .Field("exceptTags", &Self::exceptTags)
        .Field("expectTags", &Self::expectTags)
        .Field("exceptLayers", &Self::exceptLayers)
        .Field("expectLayers", &Self::expectLayers);
}

void SelectorTagAndLayerCondition::CullResult() {
    CullByWords<Component>(exceptTags, expectTags, [](const Component& result, const auto& word) {
        return Contains(result.Tag(), word);
    });
    // A layer in both masks is dropped, since the except mask is tested on its own. An expect mask
    // equal to a default LayerMask makes no demand, as an empty expect list does.
    KeepIf([&](const Component& result) {
        return !exceptLayers.Contains(result.Layer()) &&
               (expectLayers == LayerMask() || expectLayers.Contains(result.Layer()));
    });
}

}  // namespace kerbside
