#include "world/tools/ReplacePrefab.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ReplacePrefab::Describe(TypeInfo<ReplacePrefab>& type) {
    type.Field("prefab", &ReplacePrefab::prefab).Method("ReplaceObj", &ReplacePrefab::ReplaceObj);
}

Ref<SceneObject> ReplacePrefab::PlaceCopy(const Template& source, const Transform& placeholder) {
    if (!source) return nullptr;
    const Ref<SceneObject> copy = Instantiate(
        source, {.position = placeholder.Position(), .rotation = placeholder.Rotation()});
    // Only now, so that it keeps its size under a scaled parent.
    if (copy) copy->GetTransform().SetParent(placeholder.Parent());
    return copy;
}

}  // namespace kerbside
