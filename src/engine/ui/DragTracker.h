#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"

namespace kerbside {

class RectTransform;

/// Follows one pointer's drag in a rectangle's own units, and ignores others that join in.
class DragTracker {
public:
    /// False when another pointer has it already.
    bool Begin(const Pointer& pointer);
    /// How far the pointer has just moved; zero for a stranger.
    Vec2 Move(const Pointer& pointer, const RectTransform& space);
    /// False for a stranger.
    bool End(const Pointer& pointer);

    bool IsDragging() const { return holder.has_value(); }
    /// Units a second over the last moments, which is zero once the pointer has rested.
    Vec2 Velocity() const;

private:
    std::optional<int> holder;
    Vec2 recentTravel;  ///< Each step counts for less as it ages.
    double lastMove = 0;
};

}  // namespace kerbside
