#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

class RectTransform;
class ScrollBar;
class ScrollView;

/// Lets a thin scroll bar be dragged like a wide one. It hides the bar's handle behind a copy,
/// which follows the pointer while that is down on a wider area, and otherwise follows the value.
class ScrollbarAdjust : public Component, public PointerHandler, public DragHandler {
public:
    Ref<ScrollBar> scrollbar;
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> scrollBarRect;  ///< The track.
    Ref<RectTransform> handle;
    Ref<RectTransform> targetCloneHandle;  ///< Made when it is missing, like the next.
    Ref<RectTransform> expandArea;
    float expandScrollBarAreaValue = 1;  ///< The area's thickness, in thicknesses of the bar.

    bool drag = false;

    static void Describe(TypeInfo<ScrollbarAdjust>& type);

    void OnStart() override { CloneHandle(); }
    void OnFrame() override;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    void OnEndDrag(const Pointer& pointer) override { Follow(pointer); }

    /// Where the value puts the handle, in track lengths from the middle.
    float OffsetPercent() const;
    /// The value for a handle so far from the middle; the present one when the handle has no room.
    float OffsetValue(float offset, float length) const;
    float MaxOffsetValue() const;
    void ClampHandle();

    /// A designer's operation: takes the bar beside it, with its handle and rectangle.
    void Reset();
    void UpDateScrollRect() {}

private:
    bool IsComplete() const { return targetCloneHandle && scrollbar && scrollBarRect; }
    /// The unit vector along which the value rises.
    Vec2 Rising() const;
    float TrackLength() const;

    void CloneHandle();
    Ref<RectTransform> CopyOfHandle() const;
    void SetExpandArea();
    void SetAnchor();
    void AdjustRect();
    void AdjustScrollValue();
    void Follow(const Pointer& pointer);
};

}  // namespace kerbside
