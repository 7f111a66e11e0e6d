#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace kerbside {

/// Places its children one after another.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool stretchAcross = false;  ///< Children fill the group across the line.

    static void Describe(TypeInfo<LineLayout>& type);

    virtual LayoutAxis Axis() const = 0;

protected:
    void Distribute(std::vector<Slot>& slots, Vec2 room) const override;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    LayoutAxis Axis() const override { return LayoutAxis::Horizontal; }
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    LayoutAxis Axis() const override { return LayoutAxis::Vertical; }
};

}  // namespace kerbside
