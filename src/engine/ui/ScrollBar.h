#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace kerbside {

/// A handle that slides along its parent's rectangle. A press beside the handle brings it there.
class ScrollBar : public Control, public DragHandler {
public:
    /// The way in which the value rises.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handle;
    Direction direction = Direction::LeftToRight;
    float size = 0.2f;  ///< The handle's share of the track.
    Event<float> onChanged;

    ScrollBar();
    static void Describe(TypeInfo<ScrollBar>& type);

    void OnEnable() override { PlaceHandle(); }
    void OnLateFrame() override { PlaceHandle(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    LayoutAxis Axis() const;
    /// Whether the value rises towards the left or the bottom.
    bool IsReversed() const;

    /// From 0 to 1.
    float GetValue() const { return value; }
    /// Raises the event, but only when that changes it.
    void SetValue(float newValue);
    void SetValueSilently(float newValue) { value = Clamp01(newValue); }

private:
    void PlaceHandle();
    /// How far along the track a pointer is, from 0 to 1 in the direction of the value.
    float TrackFraction(const Pointer& pointer) const;

    float value = 0;
    float grip = 0;  ///< Where the handle is held, as a fraction of the track from its start.
};

}  // namespace kerbside
