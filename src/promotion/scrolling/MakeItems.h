#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// Has the first `count` of a list active, copying `prefab` under `parent` for those that it lacks.
/// The others are kept inactive for later, as is a prefab that sits in the scene.
template <class T>
void MakeItems(std::vector<Ref<T>>& list, Ref<T> prefab, Ref<Transform> parent, int count) {
    std::erase(list, nullptr);
    if (prefab) {
        while (std::ssize(list) < count) list.push_back(Instantiate(prefab, {parent}));
        if (prefab->GetTransform().Parent()) prefab->GetObject().SetActive(false);
    }
    for (int i = 0; i < std::ssize(list); ++i) list[i]->GetObject().SetActive(i < count);
}

}  // namespace kerbside
