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
        // The components are looked at in place, since this runs for every child on every frame,
        // and fitting to content adds or removes none.
        const auto& components = child->GetObject().Components();
        const LayoutElement* wishes = nullptr;
        for (const auto& component : components) {
            if (component->GetType().Accepts(&IsA<LayoutElement>, *component)) {
                wishes = static_cast<const LayoutElement*>(component.get());
                break;
            }
        }
        if (wishes && wishes->ignore) continue;

        for (const auto& component : components) {
            if (!component->GetType().Accepts(&IsA<UiElement>, *component)) continue;
            auto& element = static_cast<UiElement&>(*component);
            if (element.IsEnabled()) element.FitToContent();
        }
        const Vec2 wished = wishes ? wishes->WishedSize() : Vec2{};
        const Vec2 size = glm::mix(rect->Size(), wished, glm::greaterThan(wished, Vec2(0)));
        slots.push_back({.child = rect, .size = size});
    }
    return slots;
}

}  // namespace kerbside
