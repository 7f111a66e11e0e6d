/*
 * Sorts the listed transforms by local z on every frame and makes their sibling order match.
 */
#include "ui/utilities/ChangeOrderByZ.h"

#include "core/ExtensityMethod.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ChangeOrderByZ::Describe(TypeInfo<ChangeOrderByZ>& type) {
    type.Field("children", &ChangeOrderByZ::children)
        .Method("GetChild", &ChangeOrderByZ::GetChild)
        .Method("FreshSiblingIndex", &ChangeOrderByZ::FreshSiblingIndex);
}

void ChangeOrderByZ::FreshSiblingIndex() {
    // Must run first, since the comparison dereferences each entry.
    ExtensityMethod::ClearNullItem(children);
    // Larger z goes first, so the nearest comes last. Stable sorting keeps entries of equal depth
    // from swapping between frames.
    std::ranges::stable_sort(children, [](Ref<Transform> a, Ref<Transform> b) {
        return ComparentLocalPositionZ(*a, *b) > 0;
    });
    for (int i = 0; i < std::ssize(children); ++i) {
        if (children[i]->SiblingIndex() != i) children[i]->SetSiblingIndex(i);
    }
}

int ChangeOrderByZ::ComparentLocalPositionZ(const Transform& a, const Transform& b) {
    // Taking the sign keeps small gaps: 0.4 gives 1, where a cast to int would give 0.
    const float difference = a.LocalPosition().z - b.LocalPosition().z;
    return (difference > 0) - (difference < 0);
}

void ChangeOrderByZ::GetChild() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (std::find(children.begin(), children.end(), child) == children.end())
            children.push_back(child);
    }
}

}  // namespace kerbside
