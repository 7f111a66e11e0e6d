/*
 * An image stays when its sprite equals none of the excepted sprites and, if there are expected
 * ones, equals one of those; the base makes both checks in a single pass over the selector's
 * results.
 */
#include "world/tools/selector/SelectorImageCondition.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void SelectorImageCondition::Describe(TypeInfo<SelectorImageCondition>& type) {
    using Self = SelectorImageCondition;
    type.Base<SelectorCondition>()
        .Field("exceptSprites", &Self::exceptSprites)
        .Field("expectSprites", &Self::expectSprites);
}

void SelectorImageCondition::CullResult() {
    CullByLists<Image>(exceptSprites, expectSprites, [](const Image& image, const auto& sprite) {
        return image.sprite == sprite;
    });
}

}  // namespace kerbside
