#include "engine/ui/layout/LayoutGroup.h"

#include <memory>
#include <span>

#include "engine/scene/TypeInfo.h"
#include "engine/ui/layout/LayoutElement.h"

namespace kerbside {
namespace {

/// All but the transform, which comes first and is neither a wish nor an element.
std::span<const std::unique_ptr<Component>> OwnComponents(const Transform& transform) {
    return std::span(transform.GetObject().Components()).subspan(1);
}

}  // namespace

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

    if (IsPlacedAlready(rect, slots)) return;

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
    RememberPlaces(rect, slots);
}

bool LayoutGroup::IsPlacedAlready(const RectTransform& rect, const std::vector<Slot>& slots) const {
    if (placed.empty() || placed.size() != slots.size() || rect.PoseVersion() != placedPose ||
        padding != placedPadding || align != placedAlign) {
        return false;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const Placed& last = placed[i];
        if (last.child != slot.child || last.corner != slot.corner || last.size != slot.size ||
            slot.child->PoseVersion() != last.pose) {
            return false;
        }
    }
    return true;
}

void LayoutGroup::RememberPlaces(const RectTransform& rect, const std::vector<Slot>& slots) {
    placed.clear();
    for (const Slot& slot : slots) {
        placed.push_back({slot.child, slot.corner, slot.size, slot.child->PoseVersion()});
    }
    placedPose = rect.PoseVersion();
    placedPadding = padding;
    placedAlign = align;
}

std::vector<LayoutGroup::Slot> LayoutGroup::MeasureChildren() const {
    // The components are looked at in place, since this runs for every child on every frame,
    // and fitting to content adds or removes none. Every child's wishes are found before any is
    // fitted, so that each type is asked one question many times in a row, which it answers
    // from memory.
    std::vector<Slot> slots;
    std::vector<const LayoutElement*> wishes;
    slots.reserve(GetTransform().ChildList().size());
    wishes.reserve(slots.capacity());
    for (Transform* child : GetTransform().ChildList()) {
        if (!child->GetObject().IsActive()) continue;
        if (!child->GetType().Accepts(&IsA<RectTransform>, *child)) continue;
        const LayoutElement* found = nullptr;
        for (const auto& component : OwnComponents(*child)) {
            if (component->GetType().Accepts(&IsA<LayoutElement>, *component)) {
                found = static_cast<const LayoutElement*>(component.get());
                break;
            }
        }
        if (found && found->ignore) continue;
        slots.push_back({.child = static_cast<RectTransform*>(child)});
        wishes.push_back(found);
    }

    for (size_t i = 0; i < slots.size(); ++i) {
        RectTransform& rect = *slots[i].child;
        for (const auto& component : OwnComponents(rect)) {
            if (!component->GetType().Accepts(&IsA<UiElement>, *component)) continue;
            auto& element = static_cast<UiElement&>(*component);
            if (element.IsEnabled()) element.FitToContent();
        }
        const Vec2 wished = wishes[i] ? wishes[i]->WishedSize() : Vec2{};
        slots[i].size = glm::mix(rect.Size(), wished, glm::greaterThan(wished, Vec2(0)));
    }
    return slots;
}

}  // namespace kerbside
