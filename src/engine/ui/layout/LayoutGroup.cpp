#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/layout/LayoutElement.h"

namespace kerbside {

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("fitWidth", &LayoutGroup::fitWidth)
        .Field("fitHeight", &LayoutGroup::fitHeight)
        .Method("Arrange", &LayoutGroup::Arrange);
}

void LayoutGroup::Arrange() {
    RectTransform& rect = RectOf(*this);
    std::vector<Slot> slots = MeasureChildren();
    Distribute(slots, rect.Size() - padding.Total());

    Vec2 extent;
    for (const Slot& slot : slots) extent = glm::max(extent, slot.corner + slot.size);
    if (fitWidth) rect.SetSize(LayoutAxis::Horizontal, extent.x + padding.Total().x);
    if (fitHeight) rect.SetSize(LayoutAxis::Vertical, extent.y + padding.Total().y);

    const Rect area = rect.LocalRect();
    const Vec2 spare = area.Size() - padding.Total() - extent;
    const Vec2 topLeft = area.min + padding.Min() + spare * align.Centre() + Vec2(0, extent.y);
    for (const auto& [child, corner, size] : slots) {
        child->SetSize(size);
        const Vec2 bottomLeft = topLeft + Vec2(corner.x, -corner.y - size.y);
        // The depth is stored as it is, and reading it so spares working out the layout again.
        child->SetLocalPosition(
            {bottomLeft + size * child->Pivot(), child->AnchoredPosition3D().z});
    }
}

std::vector<LayoutGroup::Slot> LayoutGroup::MeasureChildren() const {
    std::vector<Slot> slots;
    for (Transform* child : GetTransform().ChildList()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !child->GetObject().IsActive()) continue;
        const Ref<LayoutElement> wishes = child->GetComponent<LayoutElement>();
        if (wishes && wishes->ignore) continue;

        for (const Ref<UiElement>& element : child->GetComponents<UiElement>()) {
            if (element->IsEnabled()) element->FitToContent();
        }
        const Vec2 wished = wishes ? wishes->WishedSize() : Vec2{};
        const Vec2 size = glm::mix(rect->Size(), wished, glm::greaterThan(wished, Vec2(0)));
        slots.push_back({.child = rect, .size = size});
    }
    return slots;
}

}  // namespace kerbside
