/*
 * Places children of one size on a grid, counted along rows or, if `rows` is set, down columns.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void GridLayout::Describe(TypeInfo<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

void GridLayout::Distribute(std::vector<Slot>& slots, Vec2 room) const {
    const Vec2 pitch = glm::max(cellSize + spacing, 1.0f);
    // The last cell needs no gap after it, so one is added to the room: cells of 100 with gaps of
    // 10 in 320 give 330.01 / 110, so 3 columns. The 0.01 absorbs rounding.
    const int fitting = std::max(1, static_cast<int>((room.x + spacing.x + 0.01f) / pitch.x));
    const int perRow = columns > 0 ? columns : fitting;
    int i = 0;
    for (Slot& slot : slots) {
        slot.corner = pitch * (rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % perRow, i / perRow));
        slot.size = cellSize;
        ++i;
    }
}

}  // namespace kerbside
