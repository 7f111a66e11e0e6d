/*
 * Collects the components of a named type from below some roots, and offers static helpers for
 * hierarchies, asset filters and object names. SearchType refills the results from scratch, and
 * conditions then narrow that same list. The helpers keep no state and check the objects they are
 * given for null before use.
 */
#include "world/tools/selector/SceneObjectSelector.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SceneObjectSelector::Describe(TypeInfo<SceneObjectSelector>& type) {
    type.Field("targetTypeName", &SceneObjectSelector::targetTypeName)
        .Field("results", &SceneObjectSelector::results)
        .Field("includeInactive", &SceneObjectSelector::includeInactive)
        .Field("roots", &SceneObjectSelector::roots)
        .Method("Reset", &SceneObjectSelector::Reset)
        .Method("SearchType", &SceneObjectSelector::SearchType)
        .Method("RenameWithChildCount", &SceneObjectSelector::RenameWithChildCount);
}

void SceneObjectSelector::SearchType() {
    results.clear();
    // Nothing weeds out duplicates: when one root lies below another, what the lower one holds is
    // found twice.
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]) {
            Log::Error("Null Root Item Elemnt At Index{} ({})", i, Path());
            continue;
        }
        const auto found = ExtensityMethod::GetComponentsInChildren(
            roots[i]->GetObject(), targetTypeName, includeInactive);
        results.insert(results.end(), found.begin(), found.end());
    }
}

std::string SceneObjectSelector::GetFilterStr(AssetType targetType) {
    return targetType == AssetType::All ? "t:object" : fmt::format("t:{}", EnumName(targetType));
}

std::string SceneObjectSelector::GetFilterStr(const std::type_info& type) {
    // The comparison is exact, so only Component itself becomes "t:Script " and only SceneObject
    // "t:Template "; a class derived from either goes by its own name.
    if (type == typeid(Component)) return GetFilterStr(AssetType::Script) + " ";
    if (type == typeid(SceneObject)) return GetFilterStr(AssetType::Template) + " ";
    return fmt::format("t:{} ", Type::NameOf(type));
}

bool SceneObjectSelector::IsSubAssetType(AssetType assetType) {
    return assetType == AssetType::Mesh || assetType == AssetType::Sprite ||
           assetType == AssetType::AnimationClip;
}

bool SceneObjectSelector::IsSubAssetType(const std::type_info& type) {
    // The type's name has to spell one of the kinds. A type called Sprite gives true, and one
    // whose name is no kind gives false.
    const auto kind = ParseEnum<AssetType>(Type::NameOf(type));
    return kind && IsSubAssetType(*kind);
}

Ref<Transform> SceneObjectSelector::GetRootParent(Ref<Transform> currentRoot,
                                                  Ref<Transform> targetChild) {
    // If Shelf and Lamp are both children of Room, a climb from Shelf in search of Lamp ends at
    // Room. In separate hierarchies it runs past the top and ends with null.
    while (currentRoot && targetChild && !targetChild->IsWithin(*currentRoot)) {
        currentRoot = currentRoot->Parent();
    }
    return currentRoot;
}

bool SceneObjectSelector::IsParentContain(const std::vector<Ref<Transform>>& list,
                                          Ref<Transform> targetTransform) {
    return targetTransform && std::ranges::any_of(list, [&](const Ref<Transform>& entry) {
               return entry && targetTransform->IsWithin(*entry);
           });
}

Ref<SceneObject> SceneObjectSelector::FirstOrLastChildren(Ref<Transform> root, int index) {
    if (!root || root->ChildCount() == 0) return nullptr;
    // The remainder of a negative odd index is -1, which is not 0 either, so it also gets the last
    // child.
    return root->Child(index % 2 == 0 ? 0 : root->ChildCount() - 1)->GetObject();
}

void SceneObjectSelector::SetParent(Ref<Transform> current, Ref<Transform> targetParent) {
    if (current) current->SetParent(targetParent);
}

void SceneObjectSelector::RenameWithChildCount(Ref<SceneObject> target) {
    if (!target) return;
    std::string name = target->Name();
    // Dropping the old count first makes the method repeatable; otherwise "Wall:3" would grow into
    // "Wall:3:5".
    if (const int count = indexOfCountId(name); count >= 0) name.resize(static_cast<size_t>(count));
    target->SetName(fmt::format("{}:{}", name, target->GetTransform().ChildCount()));
}

int SceneObjectSelector::indexOfCountId(std::string_view str) {
    // Only the last colon matters: in "Door:left:12" the count starts at 9, while "Door:left" has
    // none because no number follows.
    const size_t colon = str.rfind(':');
    const bool startsCount = colon != std::string_view::npos && ParseInt(str.substr(colon + 1));
    return startsCount ? static_cast<int>(colon) : -1;
}

}  // namespace kerbside
