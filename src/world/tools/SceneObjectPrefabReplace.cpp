/*
 * Swaps an object for a template's copy that takes over its place in the hierarchy and in space.
 * Swap chooses the template and makes the copy, CopyTransformInfo moves the copy to where the
 * original is, and only then is the original destroyed. When no copy comes about, the original is
 * left as it was.
 */
#include "world/tools/SceneObjectPrefabReplace.h"

#include "core/ExtensityMethod.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "world/tools/SceneObjectPrefabList.h"

namespace kerbside {
namespace {

// Size delta and anchored position are relative to the anchors and the pivot, so those are set
// first.
void CopyRectangle(const RectTransform& source, RectTransform& target) {
    target.SetPivot(source.Pivot());
    target.SetAnchors(source.AnchorMin(), source.AnchorMax());
    target.SetSizeDelta(source.SizeDelta());
    target.SetAnchoredPosition3D(source.AnchoredPosition3D());
}

}  // namespace

void SceneObjectPrefabReplace::Describe(TypeInfo<SceneObjectPrefabReplace>& type) {
    type.Field("targetPrefab", &SceneObjectPrefabReplace::targetPrefab)
        .Field("prefabList", &SceneObjectPrefabReplace::prefabList)
        .Field("usePrefabName", &SceneObjectPrefabReplace::usePrefabName)
        .Field("ignoreLocalScale", &SceneObjectPrefabReplace::ignoreLocalScale)
        .Method("Swap", &SceneObjectPrefabReplace::Swap);
}

void SceneObjectPrefabReplace::CopyTransformInfo(const Transform& source, Transform& target,
                                                 bool usePrefabName, bool ignoreLocalScale) {
    if (!usePrefabName) target.GetObject().SetName(source.Name());
    // Read before the change of parent, which keeps the size in the world and so alters the local
    // scale: a copy of scale 1 put under a parent of scale 2 would read 0.5 afterwards.
    const Vec3 ownScale = target.LocalScale();
    target.SetParent(source.Parent());
    target.SetSiblingIndex(source.SiblingIndex());

    const auto* sourceRect = dynamic_cast<const RectTransform*>(&source);
    auto* targetRect = dynamic_cast<RectTransform*>(&target);
    // Anchors exist only on rectangles, so a mixed pair falls back to the plain local position.
    if (sourceRect && targetRect) {
        CopyRectangle(*sourceRect, *targetRect);
    } else {
        target.SetLocalPosition(source.LocalPosition());
    }
    // Local values can be taken over as they are, because both transforms now have the same
    // parent.
    target.SetLocalRotation(source.LocalRotation());
    target.SetLocalScale(ignoreLocalScale ? ownScale : source.LocalScale());
}

void SceneObjectPrefabReplace::Swap(Ref<SceneObject> original) {
    if (!original) return;
    // A set targetPrefab wins over the list. With neither, or with a name the list lacks, the
    // source is empty and the swap ends below.
    const Template source =
        !targetPrefab && prefabList ? prefabList->GetPrefab(original->Name()) : targetPrefab;
    const Ref<SceneObject> copy = source ? Instantiate(source) : nullptr;
    if (!copy) return;
    CopyTransformInfo(original->GetTransform(), copy->GetTransform(), usePrefabName,
                      ignoreLocalScale);
    ExtensityMethod::DestroyObject(original);
}

}  // namespace kerbside
