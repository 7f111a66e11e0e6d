#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

/// Small operations on lists of objects, the hierarchy, layers and number texts.
namespace kerbside::ExtensityMethod {

/// Whether this is a desktop rather than a phone.
#ifdef __ANDROID__
inline constexpr bool PcPlatform = false;
#else
inline constexpr bool PcPlatform = true;
#endif

/// At the end of the frame in play, and at once in the authoring tool.
void DestroyObject(Ref<SceneMember> targetObject);

/// Removes the entries that are none or destroyed.
template <class T>
void ClearNullItem(std::vector<Ref<T>>& list) {
    std::erase(list, nullptr);
}

/// Destroys the entries' objects. They stay listed for as long as they are alive.
template <class T>
void ClearListItemGameObject(std::vector<Ref<T>>& list) {
    for (const Ref<T>& item : list) {
        if (item) DestroyObject(item->GetObject());
    }
    ClearNullItem(list);
}

/// For lists of objects, components or templates.
template <class T, class NameOf>
void SortByName(std::vector<T>& list, bool decrease, NameOf nameOf) {
    std::ranges::stable_sort(list, [&](const T& a, const T& b) {
        return decrease ? nameOf(b) < nameOf(a) : nameOf(a) < nameOf(b);
    });
}

template <class T>
void SortByName(std::vector<Ref<T>>& list, bool decrease) {
    SortByName(list, decrease, [](const Ref<T>& item) { return item ? item->Name() : ""; });
}

/// At most one component of each object, depth first.
std::vector<Ref<Component>> GetComponentsInChildren(Ref<SceneObject> root,
                                                    const std::string& typeName,
                                                    bool includeInactive);
Ref<Component> GetComponentInChildren(Ref<SceneObject> root, const std::string& targetTypeName,
                                      bool includeInactive);

/// The last layer is in no mask.
bool IsInLayerMask(Ref<SceneObject> obj, LayerMask layerMask);
void SetGameObjectLayer(Ref<SceneObject> target, int targetLayer, bool includeChild);

/// Groups the digits before the last ".", as in 1,234.5678. A group size below 1 changes nothing.
std::string ToSeparatedNumber(std::string targetString, int targetSeparatedCount,
                              const std::string& targetSeparatedString);

}  // namespace kerbside::ExtensityMethod
