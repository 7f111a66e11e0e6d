/*
 * Free functions over scene objects and number texts that keep no state of their own. The two
 * component searches share one path: GetComponentInChildren takes the front of the list that
 * GetComponentsInChildren collects after resolving the type's name through the global registry.
 */
#include "core/ExtensityMethod.h"

#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside::ExtensityMethod {

void DestroyObject(Ref<SceneMember> targetObject) {
    if (!targetObject) {
        Log::Error("Destroy Target Object is NULL");
    } else if (Launch::Current().mode == Launch::Mode::Author) {
        DestroyNow(targetObject);
    } else {
        Destroy(targetObject);
    }
}

std::vector<Ref<Component>> GetComponentsInChildren(Ref<SceneObject> root,
                                                    const std::string& typeName,
                                                    bool includeInactive) {
    if (typeName.empty()) Log::Error("{}is NUll", typeName);
    const Type* type = TypeRegistry::Global().Find(typeName);
    // An unregistered name gives an empty list, and so does an inactive root when inactive objects
    // are not wanted.
    if (!type || !(includeInactive || root->IsActiveInHierarchy())) return {};

    std::vector<Ref<Component>> found;
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    // Walking the transforms visits each object once, which is why an object adds at most one
    // component.
    for (const Ref<Transform>& part : root->GetComponentsInChildren<Transform>(inactive)) {
        if (const auto component = part->GetObject().GetComponentOfType(*type)) {
            found.push_back(component);
        }
    }
    return found;
}

Ref<Component> GetComponentInChildren(Ref<SceneObject> root, const std::string& targetTypeName,
                                      bool includeInactive) {
    const auto found = GetComponentsInChildren(root, targetTypeName, includeInactive);
    return found.empty() ? nullptr : found.front();
}

bool IsInLayerMask(Ref<SceneObject> obj, LayerMask layerMask) {
    // Layer 31 is ruled out before the mask is asked, so even a mask that holds it does not match.
    return obj->Layer() != 31 && layerMask.Contains(obj->Layer());
}

void SetGameObjectLayer(Ref<SceneObject> target, int targetLayer, bool includeChild) {
    target->SetLayer(targetLayer);
    if (!includeChild) return;
    for (const Transform* child : target->GetTransform().ChildList()) {
        SetGameObjectLayer(child->GetObject(), targetLayer, true);
    }
}

std::string ToSeparatedNumber(std::string targetString, int targetSeparatedCount,
                              const std::string& targetSeparatedString) {
    if (targetSeparatedCount < 1) return targetString;
    const auto group = static_cast<size_t>(targetSeparatedCount);
    // Runs from right to left so that an insertion never shifts a position still to come. With
    // groups of 3, "1234567.89" starts at 7 and gets a separator at 4 and then at 1. The strict
    // comparison keeps "123" from getting one in front. Without a "." the count starts at the end
    // of the text.
    for (size_t end = std::min(targetString.rfind('.'), targetString.size()); end > group;
         end -= group) {
        targetString.insert(end - group, targetSeparatedString);
    }
    return targetString;
}

}  // namespace kerbside::ExtensityMethod
