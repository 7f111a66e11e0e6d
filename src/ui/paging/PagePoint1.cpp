/*
 * Keeps a row of dots in step with a page selector. Creat builds one image per page shortly after
 * the start, and OnFrame then picks each dot's sprite from the selector's current page. The number
 * of dots is fixed when Creat runs, so it has to be called again after `maxPage` changes.
 */
#include "ui/paging/PagePoint1.h"

#include <fmt/core.h>

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "ui/paging/PageSelect.h"

namespace kerbside {

void PagePoint1::Describe(TypeInfo<PagePoint1>& type) {
    type.Field("selector", &PagePoint1::selector)
        .Field("choosePoint", &PagePoint1::choosePoint)
        .Field("noChoosePoint", &PagePoint1::noChoosePoint)
        .Field("positionOffset", &PagePoint1::positionOffset)
        .Field("xDistance", &PagePoint1::xDistance)
        .Field("yDistance", &PagePoint1::yDistance)
        .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime)
        .Method("Creat", &PagePoint1::Creat);
}

// The string is the name under which Describe registers the method, so the two must change
// together. Until the call comes `points` is empty and OnFrame has nothing to draw.
void PagePoint1::OnStart() {
    CallAfter("Creat", 0.1f);
}

void PagePoint1::OnFrame() {
    if (freashPositionInRuntime) PlaceDots();
    if (!selector) return;
    for (int page = 0; page < std::ssize(points); ++page) {
        // The wrapped page is used because a looping selector can leave the range: with 5 pages,
        // page 5 marks dot 0 and page -1 marks dot 4.
        points[page]->sprite = page == selector->GetClampNowPage() ? choosePoint : noChoosePoint;
        points[page]->SetNativeSize();
    }
}

void PagePoint1::Creat() {
    for (const Ref<Image>& dot : points) {
        if (dot) Destroy(dot->GetObject());
    }
    points.clear();
    for (int page = 0; selector && page < selector->maxPage; ++page) {
        const Ref<SceneObject> dot = CreateUiObject(fmt::format("point{}", page), GetTransform());
        // New dots have no size until OnFrame gives them a sprite and its native size.
        RectOf(*dot).SetSize({});
        points.push_back(dot->AddComponent<Image>());
    }
    PlaceDots();
}

// Dot n lands at `positionOffset` plus n times the two distances.
void PagePoint1::PlaceDots() {
    Vec2 position = positionOffset;
    for (const Ref<Image>& dot : points) {
        RectOf(*dot).SetAnchoredPosition(position);
        position += Vec2(xDistance, yDistance);
    }
}

}  // namespace kerbside
