/*
 * Looks up components by type name from its own object, once at start and again whenever
 * GetComponentList is called, replacing both earlier results.
 */
#include "ui/utilities/DemoScript1.h"

#include "core/ExtensityMethod.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void DemoScript1::Describe(TypeInfo<DemoScript1>& type) {
    type.Field("includeInactive", &DemoScript1::includeInactive)
        .Field("targetTypeName", &DemoScript1::targetTypeName)
        .Field("list", &DemoScript1::list)
        .Field("current", &DemoScript1::current)
        .Method("GetComponentList", &DemoScript1::GetComponentList);
}

void DemoScript1::GetComponentList() {
    // Both searches get the same name and includeInactive, so current and list answer the same
    // question.
    current = ExtensityMethod::GetComponentInChildren(GetObject(), targetTypeName, includeInactive);
    list = ExtensityMethod::GetComponentsInChildren(GetObject(), targetTypeName, includeInactive);
}

}  // namespace kerbside
