/*
 * Adds endless paging and a ring of points that items travel along. In each frame the base class
 * first glides the content if it is not being dragged. OnFrame then converts its position into a
 * whole page and a fraction, and MoveItems uses these to pick each item's place on the ring. The
 * items therefore follow the content's real position, unless `ignoreOffset` ties them to
 * `nowPage`.
 */
#include "ui/paging/SelectType2.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

void SelectType2::Describe(TypeInfo<SelectType2>& type) {
    type.Base<DragSelector>()
        .Field("isLoop", &SelectType2::isLoop)
        .Field("lerpValue", &SelectType2::lerpValue)
        .Field("itemTransforms", &SelectType2::itemTransforms)
        .Field("itemTransformTargetPoints", &SelectType2::itemTransformTargetPoints)
        .Field("showPointIndex", &SelectType2::showPointIndex)
        .Field("userLerpMoveItem", &SelectType2::userLerpMoveItem)
        .Field("itemTargetPositionLerpSpeed", &SelectType2::itemTargetPositionLerpSpeed)
        .Field("ignoreOffset", &SelectType2::ignoreOffset)
        .Field("offsetValueUnit", &SelectType2::offsetValueUnit)
        .Field("itemParentAnchorPosition", &SelectType2::itemParentAnchorPosition)
        .Property("currentPointOffsetPage", &SelectType2::currentPointOffsetPage)
        .Property("offsetValue", &SelectType2::offsetValue)
        .Property("pageValue", &SelectType2::pageValue)
        .Property("preOffsetValue", &SelectType2::preOffsetValue)
        .Method("FreshItemPositions", &SelectType2::FreshItemPositions)
        .Method("FreshItemPositionsLerp", &SelectType2::FreshItemPositionsLerp);
}

void SelectType2::OnFrame() {
    // Guards the division below; with no distance between pages the items stay where they are too.
    if (pageDistance == 0) return;
    DragSelector::OnFrame();
    for (const LayoutAxis axis : Axes()) {
        const float pages = -rectTransfrom->AnchoredPosition()[Index(axis)] / pageDistance;
        currentPointOffsetPage = RoundToIntPoint(pages, offsetValue);
    }
    // Taken before `ignoreOffset` clears the fraction, so it still tells where the content really
    // is.
    pageValue = currentPointOffsetPage + offsetValue;
    if (ignoreOffset) {
        offsetValue = 0;
        currentPointOffsetPage = nowPage;
    }

    if (userLerpMoveItem) {
        FreshItemPositionsLerp();
    } else {
        FreshItemPositions();
    }
}

// 2.5 gives 2, 2.6 gives 3 and -2.5 gives -2.
int SelectType2::RoundToInt(float oldInt) {
    return static_cast<int>(Sign(oldInt) * std::ceil(std::abs(oldInt) - 0.5f));
}

// The fraction is cut down to a multiple of 1 / `offsetValueUnit`. With a unit of 50, 2.37 returns
// 2 and an offset of 18 / 50 = 0.36. A unit of zero or less turns the fraction off.
int SelectType2::RoundToIntPoint(float oldInt, float& offset) const {
    const int whole = static_cast<int>(oldInt);
    offset =
        offsetValueUnit > 0 ? std::trunc((oldInt - whole) * offsetValueUnit) / offsetValueUnit : 0;
    return whole;
}

void SelectType2::FreshItemPositions() {
    preOffsetValue = offsetValue;
    MoveItems(1);
}

void SelectType2::FreshItemPositionsLerp() {
    offsetValue = 0;
    MoveItems(itemTargetPositionLerpSpeed * Time::Delta());
}

// Both indices wrap round the ring, so callers may pass negative ones or ones beyond the end.
Vec3 SelectType2::GetPointLerp(int pointIndex, float targetOffset) const {
    const int count = static_cast<int>(itemTransformTargetPoints.size());
    if (count == 0) return {};
    return Lerp(itemTransformTargetPoints[WrapIndex(pointIndex, count)]->Position(),
                itemTransformTargetPoints[WrapIndex(pointIndex + 1, count)]->Position(),
                targetOffset);
}

// A looping selector lets `nowPage` grow or fall without limit, so readers that need a real page
// must use GetClampNowPage.
void SelectType2::ClampNowPage() {
    if (!isLoop) DragSelector::ClampNowPage();
}

void SelectType2::Glide(LayoutAxis axis, Vec2 target) {
    // Vertical pages settle twice as fast.
    if (axis == LayoutAxis::Vertical) StepTowards(target);
    // StepTowards covers only a share of the remaining way, so this snap is what brings the
    // content exactly onto its page.
    if (std::abs((rectTransfrom->AnchoredPosition() - target)[Index(axis)]) < lerpValue) {
        rectTransfrom->SetAnchoredPosition(target);
    } else {
        StepTowards(target);
    }
}

void SelectType2::MoveItems(float share) {
    // Without points GetPointLerp returns the world's origin, and the items would all be drawn
    // there.
    if (itemTransformTargetPoints.empty()) return;
    // Neighbouring items take neighbouring points. With a `showPointIndex` of 4, page 1 sends item
    // 0 to point 3 and item 1 to point 4.
    int point = showPointIndex - currentPointOffsetPage;
    for (const Ref<RectTransform>& item : itemTransforms) {
        item->SetPosition(Lerp(item->Position(), GetPointLerp(point++, offsetValue), share));
    }
}

}  // namespace kerbside
