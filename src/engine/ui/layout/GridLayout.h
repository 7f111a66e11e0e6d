#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace kerbside {

/// Gives its children one size, and places them row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  ///< 0 for as many as fit.
    int rows = 0;     ///< If set, it fills column by column instead.

    static void Describe(TypeInfo<GridLayout>& type);

protected:
    void Distribute(std::vector<Slot>& slots, Vec2 room) const override;
};

}  // namespace kerbside
