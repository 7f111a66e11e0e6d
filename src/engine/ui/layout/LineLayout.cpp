/*
 * Lines children up along one axis and aligns them across it within the thickest one.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void LineLayout::Describe(TypeInfo<LineLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LineLayout::spacing)
        .Field("stretchAcross", &LineLayout::stretchAcross);
}

void LineLayout::Distribute(std::vector<Slot>& slots, Vec2 room) const {
    const int along = Index(Axis());
    const int across = Index(Across(Axis()));
    float thickness = 0;
    for (Slot& slot : slots) {
        if (stretchAcross) slot.size[across] = room[across];
        thickness = std::max(thickness, slot.size[across]);
    }

    // Alignment counts from the bottom and slots from the top, so Y is flipped: at a height of 1,
    // a child of 30 in a line of 50 gets 20 * 0 = 0, the top.
    const Vec2 alignFromTopLeft(align.Centre().x, 1 - align.Centre().y);
    float pen = 0;
    for (Slot& slot : slots) {
        slot.corner[along] = pen;
        slot.corner[across] = (thickness - slot.size[across]) * alignFromTopLeft[across];
        pen += slot.size[along] + spacing;
    }
}

}  // namespace kerbside
