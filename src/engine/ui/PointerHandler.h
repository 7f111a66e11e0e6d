#pragma once

#include "engine/math/Vector.h"

namespace kerbside {

/// A finger or the mouse, in pixels from the bottom left corner.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since its last event; at the end of a drag, the drag's last step.
    Vec2 pressPosition;
    bool dragging = false;
};

/// Mixed into a component on a canvas that answers presses. They reach the nearest object, at or
/// above the graphic that was hit, that has an enabled handler, and there every handler.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every press, wherever the pointer is by then, even if the component has been
    /// disabled, and also when a drag takes the pointer away.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the release of a press that ended where it began.
    virtual void OnPointerClick(const Pointer&) {}

    // These reach all objects above the graphic.
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

/// The same for drags. One that starts on another object's PointerHandler begins only after some
/// distance, and cancels the click there.
class DragHandler {
public:
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// Follows every beginning.
    virtual void OnEndDrag(const Pointer&) {}
    /// The mouse wheel; positive to the right and away from the player.
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace kerbside
