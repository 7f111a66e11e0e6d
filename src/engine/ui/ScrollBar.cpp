/*
 * Turns presses and drags on a track into a value from 0 to 1, and shows that value by the anchors
 * of the handle. `OnPointerDown` notes in `grip` where the handle is held, and `OnDrag` needs it
 * to keep that spot under the pointer. `PlaceHandle` runs in each late frame, so changes of value,
 * size or direction need no call of their own.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

ScrollBar::ScrollBar() {
    pressScale = 1;
    silent = true;
}

// Setting the "value" property clamps it and raises no event, unlike the method `SetValue`.
void ScrollBar::Describe(TypeInfo<ScrollBar>& type) {
    type.Base<Control>()
        .Field("handle", &ScrollBar::handle)
        .Field("direction", &ScrollBar::direction)
        .Field("size", &ScrollBar::size)
        .Property("value", &ScrollBar::GetValue, &ScrollBar::SetValueSilently)
        .Field("onChanged", &ScrollBar::onChanged)
        .Method("SetValue", &ScrollBar::SetValue);
}

void ScrollBar::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // With size 0.2 and value 0.5 the handle starts at 0.4. A press at 0.45 holds it at 0.05; one
    // at 0.9 gives 0.5, which is beside it, so it is held by its middle and the value becomes (0.9
    // - 0.1) / 0.8 = 1.
    grip = TrackFraction(pointer) - value * (1 - size);
    if (grip >= 0 && grip <= size) return;
    grip = size / 2;
    OnDrag(pointer);
}

void ScrollBar::OnDrag(const Pointer& pointer) {
    // A handle that fills the track has no room to move, and the division would be by zero.
    if (interactable && size < 1) SetValue((TrackFraction(pointer) - grip) / (1 - size));
}

LayoutAxis ScrollBar::Axis() const {
    const bool isLevel = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    return isLevel ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
}

bool ScrollBar::IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void ScrollBar::SetValue(float newValue) {
    // Compares the clamped value, so a drag on past the end raises nothing more.
    if (Clamp01(newValue) == value) return;
    SetValueSilently(newValue);
    onChanged.Raise(value);
}

void ScrollBar::PlaceHandle() {
    if (!handle) return;
    const int along = Index(Axis());
    Anchors span{Vec2(0), Vec2(1)};
    // Value 0.25 and size 0.2 span 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    span.min[along] = (IsReversed() ? 1 - value : value) * (1 - Clamp01(size));
    span.max[along] = span.min[along] + Clamp01(size);
    handle->SetAnchors(span.min, span.max);
}

float ScrollBar::TrackFraction(const Pointer& pointer) const {
    const RectTransform& track = handle ? RectOf(*handle->Parent()) : RectOf(*this);
    const Rect area = track.LocalRect();
    const int along = Index(Axis());
    const float fraction =
        InverseLerp(area.min[along], area.max[along], track.ScreenToLocal(pointer.position)[along]);
    // Counted from the end where the value is 0, so that `OnPointerDown` and `OnDrag` need no case
    // for reversed bars.
    return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace kerbside
