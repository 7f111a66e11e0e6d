/*
 * Keeps a visible copy of a scroll bar's handle and the bar's value in step, in one direction at a
 * time. While `drag` is set, pointer events place the copy and OnFrame turns its position into the
 * value; otherwise OnFrame places the copy from the value. Offsets are measured from the track's
 * middle, so the copy is anchored at the centre. CloneHandle must have made the copy before the
 * first frame, or the component disables itself.
 */
#include "ui/scrolling/ScrollbarAdjust.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"

namespace kerbside {

namespace {

// Sets no position itself, so SetAnchor can resize the copy in the middle of a drag.
void Centre(RectTransform& rect, Vec2 size) {
    rect.AnchorTo(Vec2(0.5f));
    rect.SetLocalRotation({});
    rect.SetLocalScale(Vec3(1));
    rect.SetSize(size);
}

}  // namespace

void ScrollbarAdjust::Describe(TypeInfo<ScrollbarAdjust>& type) {
    type.Field("scrollbar", &ScrollbarAdjust::scrollbar)
        .Field("scrollRect", &ScrollbarAdjust::scrollRect)
        .Field("scrollBarRect", &ScrollbarAdjust::scrollBarRect)
        .Field("handle", &ScrollbarAdjust::handle)
        .Field("targetCloneHandle", &ScrollbarAdjust::targetCloneHandle)
        .Field("expandArea", &ScrollbarAdjust::expandArea)
        .Field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue)
        .Property("drag", &ScrollbarAdjust::drag)
        .Method("Reset", &ScrollbarAdjust::Reset)
        .Method("CloneHandle", &ScrollbarAdjust::CloneHandle)
        .Method("SetAnchor", &ScrollbarAdjust::SetAnchor)
        .Method("AdjustRect", &ScrollbarAdjust::AdjustRect)
        .Method("ClampHandle", &ScrollbarAdjust::ClampHandle)
        .Method("UpDateScrollRect", &ScrollbarAdjust::UpDateScrollRect);
}

void ScrollbarAdjust::OnFrame() {
    if (!IsComplete()) {
        SetEnabled(false);
    } else if (drag) {
        AdjustScrollValue();
    } else {
        AdjustRect();
    }
}

void ScrollbarAdjust::OnPointerDown(const Pointer& pointer) {
    drag = true;
    Follow(pointer);
}

void ScrollbarAdjust::OnPointerUp(const Pointer& pointer) {
    Follow(pointer);
    // A tap can be over before the next frame.
    if (IsComplete()) AdjustScrollValue();
    // Cleared only after the value is written; otherwise the next frame would put the copy back at
    // the old value.
    drag = false;
}

float ScrollbarAdjust::OffsetPercent() const {
    // With a handle of 0.2 of the track, a value of 1 gives 0.5 * 0.8 = 0.4 track lengths, and a
    // value of 0.5 gives 0.
    return (scrollbar->GetValue() - 0.5f) * (1 - scrollbar->size);
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    // The inverse of OffsetPercent, in units of length: on a track of 200 with a size of 0.2 the
    // travel is 160, so an offset of 80 gives 80 / 160 + 0.5 = 1.
    const float travel = length * (1 - scrollbar->size);
    return travel > 0 ? offset / travel + 0.5f : scrollbar->GetValue();
}

float ScrollbarAdjust::MaxOffsetValue() const {
    return (1 - scrollbar->size) / 2;
}

void ScrollbarAdjust::ClampHandle() {
    // The absolute value keeps the lower bound below the upper one on a reversed bar. Across the
    // bar the reach is 0, which holds the copy on the centre line.
    const Vec2 reach = glm::abs(Rising()) * TrackLength() * MaxOffsetValue();
    const Vec2 targetAnchorPosition =
        glm::clamp(targetCloneHandle->AnchoredPosition(), -reach, reach);
    targetCloneHandle->SetAnchoredPosition(targetAnchorPosition);
}

void ScrollbarAdjust::Reset() {
    scrollbar = GetComponent<ScrollBar>();
    // With no bar found, the old handle and rectangle are kept, though `scrollbar` is now null.
    if (!scrollbar) return;
    handle = scrollbar->handle;
    scrollBarRect = RectOf(*scrollbar);
}

Vec2 ScrollbarAdjust::Rising() const {
    Vec2 way;
    way[Index(scrollbar->Axis())] = scrollbar->IsReversed() ? -1 : 1;
    return way;
}

float ScrollbarAdjust::TrackLength() const {
    return scrollBarRect->Size()[Index(scrollbar->Axis())];
}

void ScrollbarAdjust::CloneHandle() {
    if (!handle || !scrollbar || !scrollBarRect) return;
    // Only the image is switched off; the handle object stays as the source of the copies.
    handle->GetComponent<Image>()->SetEnabled(false);
    SetExpandArea();
    SetAnchor();
}

Ref<RectTransform> ScrollbarAdjust::CopyOfHandle() const {
    const Ref<RectTransform> copy = Instantiate(handle, {.parent = handle->Parent()});
    // The handle's image was switched off before it was copied, so the copy's must be switched on
    // again.
    copy->GetComponent<Image>()->SetEnabled(true);
    copy->AnchorTo(Vec2(0.5f));
    copy->SetAnchoredPosition({});
    return copy;
}

void ScrollbarAdjust::SetExpandArea() {
    if (!expandArea) {
        expandArea = CopyOfHandle();
        // Made invisible by its alpha and not by disabling the image, because the area is there to
        // take the pointer.
        expandArea->GetComponent<Image>()->colour = colours::white.WithAlpha(0);
        expandArea->GetObject().SetName("ExpandScrollArea");
    }
    Vec2 size = scrollBarRect->Size();
    // Only the thickness grows: a bar of 10 with a value of 3 gets an area 30 thick and no longer
    // than before.
    size[Index(Across(scrollbar->Axis()))] *= expandScrollBarAreaValue;
    Centre(*expandArea, size);
    expandArea->SetAnchoredPosition({});
}

void ScrollbarAdjust::SetAnchor() {
    if (!targetCloneHandle) targetCloneHandle = CopyOfHandle();
    Vec2 size = scrollBarRect->Size();
    // Worked out again on every use, so the copy follows changes in the handle's size: 0.2 of a
    // track of 200 is 40.
    size[Index(scrollbar->Axis())] *= scrollbar->size;
    Centre(*targetCloneHandle, size);
}

void ScrollbarAdjust::AdjustRect() {
    SetAnchor();
    const int along = Index(scrollbar->Axis());
    Vec2 targetAnchorPosition = targetCloneHandle->AnchoredPosition();
    // On a reversed bar the sign flips: 0.4 of a track of 200 puts the copy at -80.
    targetAnchorPosition[along] = Rising()[along] * OffsetPercent() * TrackLength();
    targetCloneHandle->SetAnchoredPosition(targetAnchorPosition);
}

void ScrollbarAdjust::AdjustScrollValue() {
    SetAnchor();
    // The projection undoes that flip: -80 on a reversed bar counts as 80, so the value rises the
    // right way.
    const float offset = glm::dot(targetCloneHandle->AnchoredPosition(), Rising());
    scrollbar->SetValue(OffsetValue(offset, TrackLength()));
}

void ScrollbarAdjust::Follow(const Pointer& pointer) {
    if (!IsComplete()) return;
    // The copy's position jumps to the pointer, which may be off the track; the clamp after it
    // brings the copy back.
    targetCloneHandle->SetPosition({pointer.position, 0});
    ClampHandle();
}

}  // namespace kerbside
