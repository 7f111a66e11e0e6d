/*
 * Sorts templates by the names of their root objects and finds them by those names. SortPrefabList
 * brings equal names side by side, which lets a single pass over neighbours report every clash,
 * while GetPrefab scans the list itself and so needs no sorting first.
 */
#include "world/tools/SceneObjectPrefabList.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// Empty when there is no such template.
std::string RootName(const Template& prefab) {
    const Ref<SceneObject> root = prefab.Exists() ? prefab.Root() : nullptr;
    return root ? root->Name() : "";
}

}  // namespace

void SceneObjectPrefabList::Describe(TypeInfo<SceneObjectPrefabList>& type) {
    type.Field("prefabs", &SceneObjectPrefabList::prefabs)
        .Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList);
}

void SceneObjectPrefabList::SortPrefabList() {
    std::erase_if(prefabs, [](const Template& prefab) { return !prefab.Exists(); });
    ExtensityMethod::SortByName(prefabs, false, RootName);
    // The indices are those after sorting. Three roots of one name at 4, 5 and 6 give two errors,
    // one for 4 and 5 and one for 5 and 6.
    for (size_t i = 1; i < prefabs.size(); ++i) {
        if (RootName(prefabs[i]) != RootName(prefabs[i - 1])) continue;
        Log::Error("{2}Error name Conflict with element index {0} and {1}", i - 1, i, Name());
    }
}

Template SceneObjectPrefabList::GetPrefab(std::string_view name) const {
    const auto found = std::find_if(prefabs.rbegin(), prefabs.rend(), [&](const Template& prefab) {
        return RootName(prefab) == name;
    });
    return found == prefabs.rend() ? Template() : *found;
}

}  // namespace kerbside
