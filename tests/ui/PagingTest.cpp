/*
 * Drags two page selectors by fractions of a page and checks the page they settle on, the limits
 * of the content and where the ring's items stand.
 */
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "ui/paging/SelectType1.h"
#include "ui/paging/SelectType2.h"

namespace kerbside {
namespace {

class Paging : public GameTest {
protected:
    /// Drags by so many pages, and then no further, which is when the page is worked out.
    static void DragBy(DragSelector& selector, float pages) {
        // The second drag event has no movement, and it is the one that settles the page.
        selector.OnBeginDrag({});
        selector.OnDrag({.delta = {pages * selector.pageDistance, 0}, .dragging = true});
        selector.OnDrag({.dragging = true});
    }

    Ref<SceneObject> page = Spawn("template: Workshop/Toolkit/Pages");
    Ref<SelectType1> album = page->GetComponentInChildren<SelectType1>();
    Ref<SelectType2> ring = page->GetComponentInChildren<SelectType2>();
};

TEST_F(Paging, HalvesRoundEachSelectorsOwnWayAndLimitsHoldTheContent) {
    // Dragging left leads to later pages. One and a half pages round up to 2 in the album and down
    // to 1 in the ring.
    DragBy(*album, -1.5f);
    DragBy(*ring, -1.5f);
    EXPECT_EQ(album->nowPage, 2);
    EXPECT_EQ(ring->nowPage, 1);

    album->fixLimit = true;
    // Nine pages would run far past the end, but the content stops at -800.
    DragBy(*album, -9);
    EXPECT_EQ(album->rectTransfrom->AnchoredPosition().x, -800);
    album->canDrag = false;
    DragBy(*album, 1);
    EXPECT_EQ(album->nowPage, 2);
}

TEST_F(Paging, RingItemsStandBetweenPointsWhileTheContentIsBetweenPages) {
    // With both switched off, the items stand exactly where the content puts them, so halfway can
    // be compared closely.
    ring->ignoreOffset = ring->userLerpMoveItem = false;
    DragBy(*ring, -1.5f);
    RunFrames();
    const auto& points = ring->itemTransformTargetPoints;
    EXPECT_THAT(ring->itemTransforms[0]->Position(),
                IsNear(Lerp(points[0]->Position(), points[1]->Position(), 0.5f), 0.01f));
}

}  // namespace
}  // namespace kerbside
