/*
 * Places a root's children on a grid in the order of their indices, filling a row, then the other
 * rows of the layer, then the next layer. In each frame it compares the current settings with
 * those remembered from the last layout, and sorts again only if the flag is set and they differ.
 */
#include "world/placement/GridSetPosition.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void GridSetPosition::Describe(TypeInfo<GridSetPosition>& type) {
    type.Field("targetRoot", &GridSetPosition::targetRoot)
        .Field("startPosition", &GridSetPosition::startPosition)
        .Field("offset", &GridSetPosition::offset)
        .Field("columnCount", &GridSetPosition::columnCount)
        .Field("rowCount", &GridSetPosition::rowCount)
        .Field("executeInEditModeFlag", &GridSetPosition::executeInEditModeFlag)
        .Method("SortPosition", &GridSetPosition::SortPosition);
}

bool GridSetPosition::CheckNeedSortPosition() const {
    return targetRoot && (offset != oldOffset || columnCount != oldcolumnCount ||
                          rowCount != oldRowCount || targetRoot->ChildCount() != oldChildCount);
}

void GridSetPosition::SortPosition() {
    if (!targetRoot) return;
    // Remembered before the counts are checked, so a grid without columns or rows is not tried
    // again in every frame.
    oldOffset = offset;
    oldcolumnCount = columnCount;
    oldRowCount = rowCount;
    oldChildCount = targetRoot->ChildCount();
    // The divisions below need both counts to be above zero.
    if (columnCount <= 0 || rowCount <= 0) return;

    for (int i = 0; i < targetRoot->ChildCount(); ++i) {
        const int row = i / columnCount;
        // With 5 columns and 5 rows, child 27 gets row 5, and so column 2, layer 1 and row 0 of
        // that layer. An offset with y 0 puts all layers at the same height.
        const Vec3 cell(i % columnCount, row / rowCount, row % rowCount);
        targetRoot->Child(i)->SetLocalPosition(startPosition + offset * cell);
    }
}

void GridSetPosition::OnFrame() {
    if (executeInEditModeFlag && CheckNeedSortPosition()) SortPosition();
}

}  // namespace kerbside
