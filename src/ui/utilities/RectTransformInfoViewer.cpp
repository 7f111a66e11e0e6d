/*
 * Takes a snapshot of a rectangle's layout values every frame and, on request, collapses its
 * anchors onto the point where its pivot stands. Each operation measures first, then passes the
 * fresh inParentAnchor to the static setters. Those work on whatever rectangle they are given and
 * do not touch valueInfo, which shows the new anchors after the next measurement.
 */
#include "ui/utilities/RectTransformInfoViewer.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

void RectTransformInfoViewer::RectValueInfo::Describe(TypeInfo<RectValueInfo>& type) {
    type.Field("anchoredPosition", &RectValueInfo::anchoredPosition)
        .Field("anchoredPosition3D", &RectValueInfo::anchoredPosition3D)
        .Field("anchorMax", &RectValueInfo::anchorMax)
        .Field("anchorMin", &RectValueInfo::anchorMin)
        .Field("offsetMax", &RectValueInfo::offsetMax)
        .Field("offsetMin", &RectValueInfo::offsetMin)
        .Field("pivot", &RectValueInfo::pivot)
        .Field("rect", &RectValueInfo::rect)
        .Field("rectSize", &RectValueInfo::rectSize)
        .Field("sizeDelta", &RectValueInfo::sizeDelta)
        .Field("inParentAnchor", &RectValueInfo::inParentAnchor);
}

void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const RectTransform& item) {
    anchoredPosition = item.AnchoredPosition();
    // The depth comes from the local position, since the anchored position has only two axes.
    anchoredPosition3D = {anchoredPosition, item.LocalPosition().z};
    anchorMax = item.AnchorMax();
    anchorMin = item.AnchorMin();
    offsetMax = item.OffsetMax();
    offsetMin = item.OffsetMin();
    pivot = item.Pivot();
    rect = item.LocalRect();
    rectSize = item.Size();
    sizeDelta = item.SizeDelta();
    inParentAnchor = CaculateInParentAnchor(item);
}

void RectTransformInfoViewer::Describe(TypeInfo<RectTransformInfoViewer>& type) {
    type.Field("targetRect", &RectTransformInfoViewer::targetRect)
        .Property("valueInfo", &RectTransformInfoViewer::valueInfo)
        .Method("Reset", &RectTransformInfoViewer::Reset)
        .Method("SetHorizontalToParentAnchor",
                &RectTransformInfoViewer::SetHorizontalToParentAnchor)
        .Method("SetVerticalToParentAnchor", &RectTransformInfoViewer::SetVerticalToParentAnchor)
        .Method("SetAllAnchorToParentAnchor", &RectTransformInfoViewer::SetAllAnchorToParentAnchor);
}

void RectTransformInfoViewer::Reset() {
    targetRect = GetComponent<RectTransform>();
}

void RectTransformInfoViewer::SetHorizontalToParentAnchor() {
    // Measuring here keeps the operation from using a fraction left over from before the rectangle
    // was last moved.
    Measure();
    SetToParentAnchorByAxis(targetRect, valueInfo.inParentAnchor, LayoutAxis::Horizontal);
}

void RectTransformInfoViewer::SetVerticalToParentAnchor() {
    Measure();
    SetToParentAnchorByAxis(targetRect, valueInfo.inParentAnchor, LayoutAxis::Vertical);
}

void RectTransformInfoViewer::SetAllAnchorToParentAnchor() {
    Measure();
    SetToParentAnchorBothAxis(targetRect, valueInfo.inParentAnchor);
}

void RectTransformInfoViewer::SetToParentAnchorByAxis(Ref<RectTransform> rect, Vec2 inParentAnchor,
                                                      LayoutAxis axis) {
    // Measure passes over a missing target silently, so this is where an operation on one is
    // reported.
    if (!rect) {
        Log::Error("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    const int i = Index(axis);
    // The size is read before the anchors move, because a stretched rectangle takes part of its
    // size from the distance between them.
    const Vec2 size = rect->Size();
    Anchors anchors{rect->AnchorMin(), rect->AnchorMax()};
    Vec2 position = rect->AnchoredPosition();
    // Both anchors meet at the pivot's own fraction, so the offset from them on this axis becomes
    // 0. The other axis is written back with the values just read.
    anchors.min[i] = anchors.max[i] = inParentAnchor[i];
    position[i] = 0;
    rect->SetAnchors(anchors.min, anchors.max);
    rect->SetAnchoredPosition(position);
    // This comes last, so that the saved size is applied against the new anchors.
    rect->SetSize(size);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(Ref<RectTransform> rect,
                                                        Vec2 inParentAnchor) {
    SetToParentAnchorByAxis(rect, inParentAnchor, LayoutAxis::Horizontal);
    // A null rectangle has already been logged by the first call, and the test avoids a second
    // message. The fraction was measured once for both axes, and the horizontal step leaves the
    // vertical values alone.
    if (rect) SetToParentAnchorByAxis(rect, inParentAnchor, LayoutAxis::Vertical);
}

Vec2 RectTransformInfoViewer::CaculateInParentAnchor(const RectTransform& item) {
    // Without a parent the size counts as zero, which gives the middle on both axes.
    const Vec2 parentSize = item.ParentRect() ? item.ParentRect()->Size() : Vec2{};
    const auto along = [&](int i) {
        return CaculateAnchorPosition(item.AnchoredPosition()[i], parentSize[i],
                                      item.AnchorMin()[i], item.AnchorMax()[i], item.Pivot()[i]);
    };
    return {along(0), along(1)};
}

float RectTransformInfoViewer::CaculateAnchorPosition(float currentPosition, float parentSizeValue,
                                                      float contentAnchorMin,
                                                      float contentAnchorMax, float contentPivot) {
    // This also keeps the division below from dividing by zero.
    if (parentSizeValue == 0) return 0.5f;
    // The anchored position is measured from a point between the anchors, chosen by the pivot.
    // With anchors 0 and 0.5, pivot 0.5, position 40 and a parent of 400, that is 0.25 + 0.1 =
    // 0.35.
    return std::lerp(contentAnchorMin, contentAnchorMax, contentPivot) +
           currentPosition / parentSizeValue;
}

void RectTransformInfoViewer::Measure() {
    // Without a target, valueInfo keeps the last values measured.
    if (targetRect) valueInfo.GetValueInfo(*targetRect);
}

}  // namespace kerbside
