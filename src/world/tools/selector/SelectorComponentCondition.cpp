/*
 * Filters a selector's results by whether their objects carry a component of a type that is looked
 * up by name, once per cull.
 */
#include "world/tools/selector/SelectorComponentCondition.h"

#include "engine/scene/TypeInfo.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void SelectorComponentCondition::Describe(TypeInfo<SelectorComponentCondition>& type) {
    using Self = SelectorComponentCondition;
    type.Base<SelectorCondition>()
        .Field("targetComponentName", &Self::targetComponentName)
        .Field("expectComponent", &Self::expectComponent);
}

void SelectorComponentCondition::CullResult() {
    const Type* wanted = TypeRegistry::Global().Find(targetComponentName);
    KeepIf([&](const Component& result) {
        // A name that is not registered counts as lacking on every object: expecting none then
        // keeps all results, and expecting one drops them all.
        return (wanted && result.GetObject().GetComponentOfType(*wanted)) == expectComponent;
    });
}

}  // namespace kerbside
