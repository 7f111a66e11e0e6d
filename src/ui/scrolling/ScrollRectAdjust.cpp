/*
 * Watches a scroll view frame by frame and raises an event once its content has been held beyond
 * the right or bottom limit for long enough. OnFrame first runs the scroll bar's fade, then
 * CheckOutRange, which works out the permitted positions from sizes, anchors and pivot; a timer
 * and a sent flag turn its answer into one event per hold. The static functions keep no state of
 * their own: they work out how long content must be for a number of elements, and the sizing ones
 * can write the result to the content and the cell size to the grid.
 */
#include "ui/scrolling/ScrollRectAdjust.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

namespace kerbside {

namespace {

// The values are listed in the order of Span's fields, and GetPositionRange unpacks them in that
// order too, so the three must change together.
ScrollRectAdjust::Span SpanOf(const RectTransform& view, const RectTransform& content,
                              LayoutAxis axis) {
    const int i = Index(axis);
    return {view.Size()[i], content.Size()[i], content.AnchorMin()[i], content.AnchorMax()[i],
            content.Pivot()[i]};
}

/// At least one element goes on a line, however narrow.
int LinesFor(int elementCount, int perLine) {
    // GetMaxElementCount can give 0 or less for a narrow area; without this the division below
    // could be by zero.
    perLine = std::max(perLine, 1);
    // Rounds up: 7 elements at 3 per line give (7 + 2) / 3 = 3 lines, and no elements give 0.
    return (elementCount + perLine - 1) / perLine;
}

}  // namespace

void ScrollRectAdjust::Describe(TypeInfo<ScrollRectAdjust>& type) {
    type.Field("scrollRect", &ScrollRectAdjust::scrollRect)
        .Field("scrollRectRectTransform", &ScrollRectAdjust::scrollRectRectTransform)
        .Field("contentRectTransform", &ScrollRectAdjust::contentRectTransform)
        .Field("requestMoreContensEvent", &ScrollRectAdjust::requestMoreContensEvent)
        .Field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration)
        .Field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset)
        .Field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime)
        .Field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval)
        .Field("autoHideScrollbarCanvasGroup", &ScrollRectAdjust::autoHideScrollbarCanvasGroup)
        .Property("inOutRangeState", &ScrollRectAdjust::inOutRangeState)
        .Property("contentHorizontalPositionRange",
                  &ScrollRectAdjust::contentHorizontalPositionRange)
        .Property("contentVerticalPositionRange", &ScrollRectAdjust::contentVerticalPositionRange)
        .Property("currentContentPosition", &ScrollRectAdjust::currentContentPosition)
        .Method("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent)
        .Method("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft)
        .Method("GetItems", &ScrollRectAdjust::GetItems)
        .Method("CheckOutRange", &ScrollRectAdjust::CheckOutRange);
}

void ScrollRectAdjust::OnFrame() {
    // Comes before the early return, so the bar fades even when there is no scroll view or content
    // to check.
    FadeScrollBar();
    if (!scrollRect || !contentRectTransform) return;
    inOutRangeState = CheckOutRange();
    if (!inOutRangeState) {
        // Coming back into range ends the hold: the time starts again from zero and the next hold
        // may raise the event again.
        currentOutRangeRangeTime = 0;
        hasSendEvent = false;
        return;
    }
    currentOutRangeRangeTime += Time::UnscaledDelta();
    // The timer goes on after the event, so the flag is what stops it from being raised on each
    // later frame.
    if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration)
        InvokeRequestMoreContensEvent();
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Set before the handlers run, so it already holds while they do. A direct call made during a
    // hold also uses up that hold's automatic event.
    hasSendEvent = true;
    requestMoreContensEvent.Raise();
}

// Needs the scroll view and both rectangles to be set. It refreshes the public position and ranges
// as it goes; an axis that the view does not scroll keeps its old range.
bool ScrollRectAdjust::CheckOutRange() {
    currentContentPosition = contentRectTransform->AnchoredPosition();
    const auto isPastEnd = [this](LayoutAxis axis, Vec2& range) {
        const Span span = SpanOf(*scrollRectRectTransform, *contentRectTransform, axis);
        range = GetPositionRange(span).range;
        // Scrolling right moves the content towards smaller x, so the right end is checked against
        // the minimum; scrolling down moves it towards larger y, so the bottom is checked against
        // the maximum.
        return CheckAnchorPositionRange(span, currentContentPosition[Index(axis)],
                                        minOutRangeOffset, axis == LayoutAxis::Horizontal);
    };
    const bool pastRight =
        scrollRect->horizontal && isPastEnd(LayoutAxis::Horizontal, contentHorizontalPositionRange);
    // Worked out separately from the horizontal result, so that the vertical range is refreshed
    // even when the right end is already passed.
    const bool pastBottom =
        scrollRect->vertical && isPastEnd(LayoutAxis::Vertical, contentVerticalPositionRange);
    return pastRight || pastBottom;
}

// Starts with a range centred on zero and shifts it for the anchors and the pivot. For a view of
// 100 and content of 300 with anchors and pivot all at 1, the free length is 200, the anchors add
// -50 and the pivot adds 150, so -100..100 becomes 0..200.
ScrollRectAdjust::PositionRange ScrollRectAdjust::GetPositionRange(const Span& span) {
    const auto [view, content, anchorMin, anchorMax, pivot] = span;
    // Content shorter than its view has no free length, so its range shrinks to a single point.
    const float free = std::max(content - view, 0.0f);
    // The pivot weighs the two anchors, which gives the point that the anchored position is
    // measured from; the term is the way from there to the view's middle.
    const float byAnchors = view * ((0.5f - anchorMin) * (1 - pivot) + (0.5f - anchorMax) * pivot);
    const float byPivot = content * (pivot - 0.5f);
    return {Vec2(-free / 2, free / 2) + byAnchors + byPivot, free, byAnchors, byPivot};
}

Vec2 ScrollRectAdjust::GetPositionRange(const RectTransform& view,
                                        const RectTransform& scrollContent, LayoutAxis axis) {
    return GetPositionRange(SpanOf(view, scrollContent, axis)).range;
}

bool ScrollRectAdjust::CheckAnchorPositionRange(const Span& span, float currentPosition,
                                                float maxOffset, bool checkMinRange) {
    const Vec2 range = GetPositionRange(span).range;
    // The comparison is strict: with a range of 0..200 and an offset of 10, the maximum check
    // fails at 210 and holds at 211.
    return (checkMinRange ? range.x - currentPosition : currentPosition - range.y) > maxOffset;
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, Ref<LayoutGroup> layoutGroup,
                                           Ref<LayoutElement> layoutElementPreset,
                                           const ScrollView& view, float additionLayoutSize) {
    // Asked before the test below, because this call logs the view that scrolls both ways or
    // neither.
    const LayoutAxis axis = GetScrollRectDirectionAxis(view);
    if (view.horizontal == view.vertical) return 0;
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis, view.content,
                              additionLayoutSize, RectOf(view));
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, Ref<LayoutGroup> layoutGroup,
                                           Ref<LayoutElement> layoutElementPreset, LayoutAxis axis,
                                           Ref<RectTransform> contentRect, float additionLayoutSize,
                                           Ref<RectTransform> limitShowAreaRect) {
    const Ref<GridLayout> grid = layoutGroup.As<GridLayout>();
    if (!layoutGroup) {
        Log::Error("target layoutGroup is null.  {:.2f}", Time::Real());
        return 0;
    }
    // A grid has a cell size to fall back on; other groups take their element size from the preset
    // alone.
    if (!grid && !layoutElementPreset) {
        Log::Error("target layoutElementPreset is null.  {:.2f}", Time::Real());
        return 0;
    }

    float size = 0;
    if (grid) {
        const Vec2 cellSize = layoutElementPreset ? layoutElementPreset->MinSize() : grid->cellSize;
        size = GetMinLayoutSize(elementCount, cellSize, *grid, axis, additionLayoutSize);
    } else {
        // A group that is not a grid must be a LineLayout, since the spacing is read through that
        // cast.
        size = GetMinLayoutSize(elementCount, GetElementSizeValue(axis, layoutElementPreset),
                                layoutGroup.As<LineLayout>()->spacing,
                                GetPaddingValue(*layoutGroup, axis) + additionLayoutSize);
    }
    // Raised before it is stored, so the content and the caller get the same length.
    if (limitShowAreaRect) size = std::max(size, limitShowAreaRect->Size()[Index(axis)]);
    if (contentRect) contentRect->SetSize(axis, size);
    return size;
}

// Finds how many cells fit across, then measures the resulting lines along the axis. The grid's
// size across must therefore be settled before the call.
float ScrollRectAdjust::GetMinLayoutSize(int elementCount, Vec2 cellSize, GridLayout& grid,
                                         LayoutAxis axis, float additionLayoutSize) {
    // Stored in the grid, so that it lays out with the same cells that are measured here.
    grid.cellSize = cellSize;
    const int along = Index(axis);
    const int across = Index(Across(axis));
    const int perLine =
        GetMaxElementCount(RectOf(grid).Size()[across], cellSize[across], grid.spacing[across],
                           GetPaddingValue(grid, Across(axis)));
    return GetMinLayoutSize(LinesFor(elementCount, perLine), cellSize[along], grid.spacing[along],
                            GetPaddingValue(grid, axis) + additionLayoutSize);
}

// There is one gap fewer than there are elements: 4 of 50 with gaps of 10 and padding of 20 need
// 200 + 30 + 20 = 250.
float ScrollRectAdjust::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace,
                                         float layoutPadding) {
    return elementCount * elementSize + (elementCount - 1) * elementSpace + layoutPadding;
}

// The last element needs no gap after it, so one gap is added to the room before dividing. With
// 320 of room, elements of 100 and gaps of 10, 330 / 110 gives 3; without the added gap it would
// give 2.
int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                         float layoutPadding) {
    const float pitch = elementSize + elementSpace;
    if (pitch <= 0) return 0;
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / pitch));
}

float ScrollRectAdjust::GetPaddingValue(const LayoutGroup& group, LayoutAxis axis) {
    return GetVectorAxisValue(axis, group.padding.Total());
}

float ScrollRectAdjust::GetElementSizeValue(LayoutAxis axis,
                                            Ref<LayoutElement> layoutElementPreset) {
    return layoutElementPreset ? GetVectorAxisValue(axis, layoutElementPreset->MinSize()) : 0;
}

LayoutAxis ScrollRectAdjust::GetScrollRectDirectionAxis(const ScrollView& view) {
    if (view.horizontal == view.vertical) {
        Log::Error("{}-> Unknow scroll Direction {:.2f}", view.Name(), Time::Real());
    }
    return view.horizontal ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
}

// Lines in the first half are reached by their start and the others by their end, so that both 0
// and 1 can occur. Of 10 single-element lines, index 0 gives 0, index 3 gives 0.3, index 4 gives
// 0.5 and index 9 gives 1.
float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                                   int singleLineElementCount) {
    const int lines = LinesFor(totalElementCount, singleLineElementCount);
    const int line = LinesFor(elementIndex + 1, singleLineElementCount);
    return InverseLerp(0, lines, line < lines / 2 ? line - 1 : line);
}

void ScrollRectAdjust::GetItems() {
    if (!scrollRect) scrollRect = GetComponent<ScrollView>();
    // When either rectangle is missing, both are taken again from the scroll view, so that they
    // belong together.
    if (!scrollRect || (scrollRectRectTransform && contentRectTransform)) return;
    scrollRectRectTransform = RectOf(*scrollRect);
    contentRectTransform = scrollRect->content;
}

void ScrollRectAdjust::FadeScrollBar() {
    // The time left starts at 0, so the bar's alpha is left alone until ResetAutoHideTimeLeft is
    // called, and again once the time has run out.
    if (!autoHideScrollbarCanvasGroup || autoHideScrollIntervalTimeLeft <= 0) return;
    const float left = autoHideScrollIntervalTimeLeft -= Time::UnscaledDelta();
    // With the default 5 and 1 seconds, the bar stays opaque for about 4 seconds and then fades;
    // with 0.25 seconds left its alpha is 0.25.
    autoHideScrollbarCanvasGroup->alpha =
        left > autoHideFadeTime ? 1 : InverseLerp(0, std::max(autoHideFadeTime, 0.0f), left);
}

}  // namespace kerbside
