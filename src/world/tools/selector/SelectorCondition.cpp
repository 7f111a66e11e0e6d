/*
 * Holds what the conditions share. CullResult alone works on the results as they stand, so several
 * conditions can be applied in turn; CullResultWithResearch searches anew first, which brings back
 * what others had removed.
 */
#include "world/tools/selector/SelectorCondition.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SelectorCondition::Describe(TypeInfo<SelectorCondition>& type) {
    type.Field("targetSelector", &SelectorCondition::targetSelector)
        .Method("Reset", &SelectorCondition::Reset)
        .Method("CullResultWithResearch", &SelectorCondition::CullResultWithResearch)
        .Method("CullResult", &SelectorCondition::CullResult);
}

void SelectorCondition::CullResultWithResearch() {
    if (targetSelector) targetSelector->SearchType();
    CullResult();
}

void SelectorCondition::ResetFor(std::string typeName) {
    // Named with its class to bypass the override: a derived Reset calls ResetFor, and a virtual
    // call here would never end.
    SelectorCondition::Reset();
    if (targetSelector) targetSelector->targetTypeName = std::move(typeName);
}

}  // namespace kerbside
