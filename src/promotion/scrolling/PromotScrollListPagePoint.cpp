/*
 * Keeps one dot for each page of the linked page selector and marks the dot of the current page.
 * FreshPointIndex first lets CheckPointCount bring the number of dots into line, then colours or
 * re-sprites each one, and new dots are laid out by FreshPositions. OnStart does this with force;
 * after that the dots follow the selector only through further calls, or each frame when the two
 * "always" flags are set.
 */
#include "promotion/scrolling/PromotScrollListPagePoint.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "promotion/scrolling/MakeItems.h"
#include "promotion/scrolling/PromotScrollListPageSelect.h"

namespace kerbside {

using Self = PromotScrollListPagePoint;

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("scrollPageSelect", &Self::scrollPageSelect)
        .Field("pointPrefab", &Self::pointPrefab)
        .Field("pointParent", &Self::pointParent)
        .Field("alwayFreshPointState", &Self::alwayFreshPointState)
        .Field("spriteChangeState", &Self::spriteChangeState)
        .Field("useNativeSize", &Self::useNativeSize)
        .Field("spriteOn", &Self::spriteOn)
        .Field("spriteOff", &Self::spriteOff)
        .Field("colorChangeState", &Self::colorChangeState)
        .Field("colorOn", &Self::colorOn)
        .Field("colorOff", &Self::colorOff)
        .Field("setPointPosiiton", &Self::setPointPosiiton)
        .Field("alwaySetPointPosition", &Self::alwaySetPointPosition)
        .Field("pointOffset", &Self::pointOffset)
        .Field("positionAlignment", &Self::positionAlignment)
        .Method("FreshPointIndex", &Self::FreshPointIndex, false)
        .Method("FreshPositions", &Self::FreshPositions);
}

void Self::OnStart() {
    // The default dot is built only when sprites are swapped at native size, because it takes both
    // its look and its size from spriteOn.
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        pointPrefab = CreateUiObject("pointPrefab", GetTransform())->AddComponent<Image>();
        pointPrefab->sprite = spriteOn;
        pointPrefab->SetNativeSize();
    }
    FreshPointIndex(true);
}

void Self::OnFrame() {
    if (alwayFreshPointState) FreshPointIndex();
    if (alwaySetPointPosition) FreshPositions();
}

void Self::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    // The loop dereferences each entry without a test, so an empty reference in the list forces
    // the dots to be made up first.
    CheckPointCount(ignorePreState || std::ranges::count(pointList, Ref<Image>()) > 0);
    for (int i = 0; i < std::ssize(pointList); ++i) {
        SetPointState(*pointList[i], i == scrollPageSelect->nowPage(), ignorePreState);
    }
}

void Self::CheckPointCount(bool ignorePreState) {
    const int pages = scrollPageSelect->maxPage();
    // Counting only the active ones brings back those that were put by when there were fewer pages.
    const auto shown = std::ranges::count_if(
        pointList, [](Ref<Image> dot) { return dot && dot->GetObject().IsActive(); });
    // Unforced, this only adds dots: 3 shown for 5 pages goes on, while 5 shown for 3 pages
    // returns and leaves the surplus until a forced call.
    if (!ignorePreState && (pages == 1 || shown >= pages)) return;
    MakeItems(pointList, pointPrefab, pointParent ? *pointParent : GetTransform(), pages);
    FreshPositions();
}

void Self::SetPointState(Image& item, bool flag, bool ignorePreState) const {
    if (colorChangeState) item.colour = flag ? colorOn : colorOff;
    const Asset<Sprite>& sprite = flag ? spriteOn : spriteOff;
    // An unforced call leaves a dot whose sprite is already right, so its size is not reset each
    // frame.
    if (!spriteChangeState || (!ignorePreState && item.sprite == sprite)) return;
    item.sprite = sprite;
    if (useNativeSize) item.SetNativeSize();
}

void Self::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton) return;
    // Five pages at an offset of (50, 0) span 200, so with a centre of 0.5 the dots start at -100
    // and end at 100.
    const Vec2 span = pointOffset * static_cast<float>(scrollPageSelect->maxPage() - 1);
    const Vec2 pointInitPosition = -span * positionAlignment.Centre();
    for (int i = 0; i < std::ssize(pointList); ++i) {
        if (!pointList[i]) continue;
        RectOf(*pointList[i])
            .SetAnchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
    }
}

}  // namespace kerbside
