#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// A designer's search for the components of one type below some roots. The `SelectorCondition`s on
/// its object narrow the results down; see docs/authoring.md.
class SceneObjectSelector : public Component {
public:
    /// The kinds that a search for assets tells apart.
    enum class AssetType {
        All,
        Scene,
        Model,
        Template,
        Script,
        AudioMixer,
        AudioClip,
        Mesh,
        Material,
        Shader,
        Texture,
        Sprite,
        Font,
        GUISkin,
        AnimationClip,
        RuntimeAnimatorController,
        PhysicMaterial,
    };

    std::string targetTypeName = "Transform";
    std::vector<Ref<Component>> results;
    bool includeInactive = true;
    std::vector<Ref<Transform>> roots;

    static void Describe(TypeInfo<SceneObjectSelector>& type);

    /// Adds its own object to the roots.
    void Reset() { roots.emplace_back(GetTransform()); }
    /// Root by root and depth first. A missing root is logged as an error.
    void SearchType();

    // The text that asks a search for one kind of asset. That for a type ends in a blank.
    static std::string GetFilterStr(AssetType targetType);
    static std::string GetFilterStr(const std::type_info& type);
    template <class T>
    static std::string GetFilterStr() {
        return GetFilterStr(typeid(T));
    }

    // Whether assets of that kind are stored inside another asset.
    static bool IsSubAssetType(AssetType assetType);
    static bool IsSubAssetType(const std::type_info& type);
    template <class T>
    static bool IsSubAssetType() {
        return IsSubAssetType(typeid(T));
    }

    static Vec3 CheckMinPosiiton(Vec3 current, Vec3 min) { return glm::min(current, min); }
    static Vec3 CheckMaxPosiiton(Vec3 current, Vec3 max) { return glm::max(current, max); }

    /// The nearest of `currentRoot` and its ancestors that holds the child, or none. Without a
    /// child it is `currentRoot`.
    static Ref<Transform> GetRootParent(Ref<Transform> currentRoot, Ref<Transform> targetChild);
    /// Whether the transform or one of its ancestors is in the list.
    static bool IsParentContain(const std::vector<Ref<Transform>>& list,
                                Ref<Transform> targetTransform);
    /// The first child for an even index and the last for an odd one; none without children.
    static Ref<SceneObject> FirstOrLastChildren(Ref<Transform> root, int index);
    static void SetParent(Ref<Transform> current, Ref<Transform> targetParent);

    /// "Wall" or "Wall:3" with five children becomes "Wall:5".
    static void RenameWithChildCount(Ref<SceneObject> target);
    /// Where such a count starts in a name, with its colon; -1 when there is none.
    static int indexOfCountId(std::string_view str);
};

}  // namespace kerbside
