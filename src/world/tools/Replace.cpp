/*
 * Swaps a placeholder for the copy that ReplacePrefab::PlaceCopy makes.
 */
#include "world/tools/Replace.h"

#include "engine/scene/TypeInfo.h"
#include "world/tools/ReplacePrefab.h"

namespace kerbside {

void Replace::Describe(TypeInfo<Replace>& type) {
    type.Field("replaceObj", &Replace::replaceObj);
}

void Replace::OnCreate() {
    // Without a copy, as when no template is set, the placeholder stays.
    if (ReplacePrefab::PlaceCopy(replaceObj, GetTransform())) Destroy(GetObject());
}

}  // namespace kerbside
