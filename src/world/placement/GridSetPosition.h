#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Lays an object's children out in columns along X, rows along Z and layers along Y.
class GridSetPosition : public Component {
public:
    Ref<Transform> targetRoot;
    Vec3 startPosition;      ///< Of the first cell, in the root's space.
    Vec3 offset{10, 0, 10};  ///< From cell to cell.
    int columnCount = 5;
    int rowCount = 5;
    bool executeInEditModeFlag = false;  ///< Keeps the layout up to date in every frame.

    static void Describe(TypeInfo<GridSetPosition>& type);

    /// Whether the spacing or any of the counts has changed since the last layout.
    bool CheckNeedSortPosition() const;
    /// Moves nothing unless there are columns and rows.
    void SortPosition();

    void OnFrame() override;

private:
    Vec3 oldOffset;
    int oldcolumnCount = 0;
    int oldRowCount = 5;
    int oldChildCount = 0;
};

}  // namespace kerbside
