/*
 * Moves the content under the pointer during a drag and lets it glide to `nowPage` otherwise. Both
 * measure from `oldAnchoredPosition`, taken once at creation, with page n lying n times
 * `pageDistance` in the negative direction. OnDrag derives the page from the content's position,
 * OnEndDrag may add a flick, and OnFrame does the gliding once `draging` is false. Subclasses
 * decide how to round to a page, how to limit it and how to glide.
 */
#include "ui/paging/DragSelector.h"

#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

void DragSelector::Describe(TypeInfo<DragSelector>& type) {
    type.Base<PageSelect>()
        .Field("rectTransfrom", &DragSelector::rectTransfrom)
        .Field("moveX", &DragSelector::moveX)
        .Field("moveY", &DragSelector::moveY)
        .Field("pageDistance", &DragSelector::pageDistance)
        .Field("fixLimit", &DragSelector::fixLimit)
        .Field("moveScale", &DragSelector::moveScale)
        .Field("moveSpeed", &DragSelector::moveSpeed)
        .Field("movePageByDragSpeed", &DragSelector::movePageByDragSpeed)
        .Property("draging", &DragSelector::draging);
}

void DragSelector::OnCreate() {
    oldAnchoredPosition = rectTransfrom->AnchoredPosition();
}

void DragSelector::OnFrame() {
    if (draging) return;
    for (const LayoutAxis axis : Axes()) {
        Vec2 target = oldAnchoredPosition;
        // Page 2 at a distance of 1280 lies 2560 units before the starting position.
        target[Index(axis)] -= nowPage * pageDistance;
        Glide(axis, target);
    }
}

void DragSelector::OnBeginDrag(const Pointer&) {
    // The press itself may have gone to a button on the page.
    oldPage = nowPage;
    // Clears the previous drag's last step, which would otherwise count as a flick if this drag
    // ends without moving.
    vec = {};
}

void DragSelector::OnDrag(const Pointer& pointer) {
    if (pageDistance == 0) return;
    // The screen's width counts as 800 units whatever its pixels. On a screen 1600 pixels wide, 10
    // pixels at a `moveScale` of 3 move the content by 15 units.
    const float screenScale = 800.0f / Screen::Width();
    Vec2 displacement = rectTransfrom->AnchoredPosition() - oldAnchoredPosition;
    for (const LayoutAxis axis : Axes()) {
        float& along = displacement[Index(axis)];
        // The page comes from the position before this event's movement is added. When both axes
        // are on, the vertical one is read last and decides.
        nowPage = NearestPage(-along / pageDistance);
        along += pointer.delta[Index(axis)] * moveScale * screenScale;
        // With 5 pages of 1280 units the displacement stays between -5120 and 0.
        if (fixLimit) along = Clamp(along, pageDistance * (1 - maxPage), 0);
    }
    ClampNowPage();
    rectTransfrom->SetAnchoredPosition(oldAnchoredPosition + displacement);
    draging = pointer.dragging;
    vec = pointer.delta;
}

void DragSelector::OnEndDrag(const Pointer&) {
    draging = false;
    // A flick counts only if the drag has not already changed the page, so that one gesture does
    // not turn it twice.
    if (nowPage != oldPage) return;
    for (const LayoutAxis axis : Axes()) {
        // A movement in the positive direction brings back the page before, as later pages lie on
        // the negative side.
        if (vec[Index(axis)] > movePageByDragSpeed) --nowPage;
        if (vec[Index(axis)] < -movePageByDragSpeed) ++nowPage;
    }
    ClampNowPage();
}

// Covers a share of what is left, so it slows down near the target: at a speed of 5 and a frame of
// 0.02 seconds it goes a tenth of the remaining way.
void DragSelector::StepTowards(Vec2 target) {
    rectTransfrom->SetAnchoredPosition(
        Lerp(rectTransfrom->AnchoredPosition(), target, moveSpeed * Time::Delta()));
}

std::vector<LayoutAxis> DragSelector::Axes() const {
    std::vector<LayoutAxis> axes;
    if (moveX) axes.push_back(LayoutAxis::Horizontal);
    if (moveY) axes.push_back(LayoutAxis::Vertical);
    return axes;
}

}  // namespace kerbside
