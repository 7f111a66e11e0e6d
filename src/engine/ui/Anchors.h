#pragma once

#include "engine/base/Value.h"

namespace kerbside {

class Scope;

/// Also indexes a vector: `size[Index(axis)]`.
enum class LayoutAxis { Horizontal, Vertical };

constexpr int Index(LayoutAxis axis) {
    return static_cast<int>(axis);
}
constexpr LayoutAxis Across(LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? LayoutAxis::Vertical : LayoutAxis::Horizontal;
}

/// A point, a line or an area of a rectangle, in fractions of its size. Content writes a name such
/// as "top-left", or [left, bottom, right, top].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool operator==(const Anchors&) const = default;

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;
};

/// Distances inwards from a rectangle's edges. Content writes one number for all, [sides, ends] or
/// [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    bool operator==(const Insets&) const = default;

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;
};

}  // namespace kerbside
