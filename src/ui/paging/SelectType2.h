#pragma once

#include <vector>

#include "ui/paging/DragSelector.h"

namespace kerbside {

/// A drag selector that can loop, and that turns a ring of items by one point for each page.
class SelectType2 : public DragSelector {
public:
    bool isLoop = false;     ///< Pages go on below 0 and beyond the last.
    float lerpValue = 0.5f;  ///< The content snaps to its page from nearer than this.
    std::vector<Ref<RectTransform>> itemTransforms;
    std::vector<Ref<RectTransform>> itemTransformTargetPoints;  ///< The ring.
    int showPointIndex = 4;                                     ///< Item 0's point at page 0.
    bool userLerpMoveItem = false;  ///< Items glide to their points rather than being put there.
    float itemTargetPositionLerpSpeed = 50;
    bool ignoreOffset = false;           ///< Items follow the current page alone, not the content.
    float offsetValueUnit = 50;          ///< Steps to a page in `offsetValue`.
    float itemParentAnchorPosition = 0;  ///< A designer's note, which nothing reads.

    // The content's position in pages: the whole part, the fraction, and their sum.
    int currentPointOffsetPage = 0;
    float offsetValue = 0;
    float pageValue = 0;
    float preOffsetValue = 1;  ///< The fraction at which the items were last put in place.

    static void Describe(TypeInfo<SelectType2>& type);

    void OnFrame() override;

    /// Halves go towards zero.
    static int RoundToInt(float oldInt);
    /// The whole part; `offset` gets the fraction, in steps.
    int RoundToIntPoint(float oldInt, float& offset) const;

    void FreshItemPositions();
    void FreshItemPositionsLerp();
    /// In the world, part of the way from a point of the ring to the next.
    Vec3 GetPointLerp(int pointIndex, float targetOffset) const;

private:
    int NearestPage(float pages) const override { return RoundToInt(pages); }
    void ClampNowPage() override;
    void Glide(LayoutAxis axis, Vec2 target) override;

    /// Moves each item that share of the way to its place.
    void MoveItems(float share);
};

}  // namespace kerbside
