/*
 * Keeps a row, column or grid of cards in step with a list of games, and sizes the scroll content
 * to fit them. Games enter through SetInfos or AddInfos, FillInfos creates and fills the cards,
 * and UpdateScrollSizeState then switches the state flags and has the content measured. The
 * request that a derived class stores decides which of the loading flags shows. The scrolling
 * methods work through the scroll bar's value, whose direction depends on scrollbarValueType.
 */
#include "promotion/scrolling/PromotScrollList.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "promotion/PromotDebug.h"
#include "promotion/scrolling/MakeItems.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "ui/scrolling/ScrollRectAdjust.h"

namespace kerbside {
namespace {

using Self = PromotScrollList;

constexpr float layoutSettleTime = 0.5f;
constexpr float glideTime = 0.5f;

}  // namespace

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("scrollRect", &Self::scrollRect)
        .Field("scrollbarValueType", &Self::scrollbarValueType)
        .Field("itemParent", &Self::itemParent)
        .Field("layoutGroup", &Self::layoutGroup)
        .Field("itemPrefab", &Self::itemPrefab)
        .Field("layoutElementPreset", &Self::layoutElementPreset)
        .Field("additionElements", &Self::additionElements)
        .Field("maxCountLimit", &Self::maxCountLimit)
        .Field("limitMinShowAreaSize", &Self::limitMinShowAreaSize)
        .Field("showDebugLog", &Self::showDebugLog)
        .Field("emptyItemFlags", &Self::emptyItemFlags)
        .Field("hasItemsFlags", &Self::hasItemsFlags)
        .Field("loadingMoreContentFlags", &Self::loadingMoreContentFlags)
        .Field("dragToLoadMoreContentFlags", &Self::dragToLoadMoreContentFlags)
        .Field("hasLoadAllContentFlags", &Self::hasLoadAllContentFlags)
        .Property("hasLoadAllContent", &Self::hasLoadAllContent)
        .Method("Init", &Self::Init)
        .Method("LoadNextPage", &Self::LoadNextPage)
        .Method("UpdateScrollSizeState", &Self::UpdateScrollSizeState)
        .Method("CaculateScrollContentSize", &Self::CaculateScrollContentSize)
        .Method("GetItems", &Self::GetItems)
        .Method("ScrollToStart", &Self::ScrollToStart)
        .Method("ScrollToEnd", &Self::ScrollToEnd)
        .Method("ScrollToPosition", &Self::ScrollToPosition)
        .Method("ScrollPageOffset", &Self::ScrollPageOffset);
}

// Takes the content's first child as the cards' parent, so that child has to be the one with the
// layout. A scroll view that is already set is kept.
void Self::GetItems() {
    if (!scrollRect) scrollRect = GetComponentInChildren<ScrollView>(Inactive::Include);
    if (!scrollRect || !scrollRect->content || scrollRect->content->ChildCount() == 0) return;
    itemParent = RectOf(*scrollRect->content->Child(0));
    layoutGroup = itemParent->GetComponent<LayoutGroup>();
}

// Shows whatever games the list already holds. With none, the range is empty and all existing
// cards are switched off.
void Self::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

bool Self::MayRequest() const {
    if (!request || !request->InRequesting()) return true;
    PromotDebug::Log("In Requesting");
    return false;
}

void Self::SetInfos(const std::optional<PromotGames>& list) {
    infos.clear();
    AddInfos(list);
}

void Self::AddInfos(const std::optional<PromotGames>& list) {
    if (!list || list->empty()) {
        hasLoadAllContent = true;
    } else {
        // Taken before the insertion, so that only the new cards are filled and the earlier ones
        // do not count another impression.
        const int start = static_cast<int>(infos.size());
        infos.insert(infos.end(), list->begin(), list->end());
        // With a limit of 10, 8 games held and 5 arriving, the 13 are cut to 10, cards 8 and 9 are
        // filled, and no more games are expected.
        if (maxCountLimit > 0 && std::ssize(infos) > maxCountLimit) {
            infos.resize(maxCountLimit);
            hasLoadAllContent = true;
        }
        FillInfos(start, -1);
    }
    UpdateScrollSizeState();
}

void Self::FillInfos(int startIndex, int endIndex) {
    MakeItems(items, itemPrefab, itemParent, static_cast<int>(infos.size()));
    // Without a prefab there can be fewer cards than games, so the smaller number bounds the
    // indices.
    const int count = static_cast<int>(std::min(infos.size(), items.size()));
    // With 10 games an end of -1 becomes 9, and an end of 20 is cut to 9 as well. With no games it
    // is -1 and the loop does not run.
    const int last = endIndex < 0 ? count - 1 : std::min(endIndex, count - 1);
    for (int i = std::max(startIndex, 0); i <= last; ++i) {
        items[i]->FillInfo(infos[i]);
        // The flag is true for the last card of this run only, not for every card.
        items[i]->SendDisplayedPromotEvent(i == last);
    }
}

void Self::UpdateScrollSizeState() {
    // The loading and drag flags both need this and differ only in whether a request is running,
    // so they never show together.
    const bool mayGrow = !items.empty() && !hasLoadAllContent;
    const bool isLoading = request && request->InRequesting();
    PromotDetailFillItem::SetActive(emptyItemFlags, items.empty());
    PromotDetailFillItem::SetActive(hasItemsFlags, !items.empty());
    PromotDetailFillItem::SetActive(loadingMoreContentFlags, mayGrow && isLoading);
    PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, mayGrow && !isLoading);
    PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);

    // Measured at once, and again after the delay, when sizes that the layout has changed in the
    // meantime are taken into account.
    CaculateScrollContentSize();
    tween::DelayedCall(this, layoutSettleTime, [this] { CaculateScrollContentSize(); });
}

// A line layout decides by itself, whatever the view allows. Otherwise scrollRect is read, so the
// caller must have checked that it is set.
std::optional<LayoutAxis> Self::GrowthAxis() const {
    if (const Ref<LineLayout> line = layoutGroup.As<LineLayout>()) return line->Axis();
    if (scrollRect->horizontal == scrollRect->vertical) return {};
    return scrollRect->horizontal ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
}

void Self::CaculateScrollContentSize() {
    // The prefab's element is looked up once and then kept in the field, where a preset made by
    // hand takes precedence.
    if (!layoutElementPreset && itemPrefab)
        layoutElementPreset = itemPrefab->GetComponent<LayoutElement>();
    if (!scrollRect || !layoutGroup || !layoutElementPreset) return;
    const std::optional<LayoutAxis> axis = GrowthAxis();
    if (!axis) return;

    // The size is computed from the number of games, not from the cards, so it does not depend on
    // their having been laid out.
    const float addition = CaculateAdditionLayoutSize(*axis);
    const float size = ScrollRectAdjust::CaculateLayoutSize(
        static_cast<int>(infos.size()), layoutGroup, layoutElementPreset, *axis, nullptr, addition,
        limitMinShowAreaSize ? &RectOf(*scrollRect) : nullptr);
    SetSizeWithCurrentAnchors(*axis, size);

    if (!showDebugLog) return;
    const char* layout = layoutGroup.As<LineLayout>()   ? "HorizontalLayoutGroup :"
                         : axis == LayoutAxis::Vertical ? "GridLayoutGroup  vertical:"
                                                        : "GridLayoutGroup  horizontal:";
    PromotDebug::Log("{} {} games of {} x {} and {} more need {}", layout, infos.size(),
                     layoutElementPreset->minWidth, layoutElementPreset->minHeight, addition, size);
}

// Adds up lengths only, with no spacing between them: active elements of 120 and 80 and an
// inactive one of 50 give 200. An empty slot is logged and skipped.
float Self::CaculateAdditionLayoutSize(LayoutAxis axis) const {
    float size = 0;
    for (size_t i = 0; i < additionElements.size(); ++i) {
        if (!additionElements[i]) {
            PromotDebug::LogError("{} additionElements[{}] is null!", Name(), i);
        } else if (additionElements[i]->GetObject().IsActive()) {
            size += RectOf(*additionElements[i]).Size()[Index(axis)];
        }
    }
    return size;
}

void Self::SetSizeWithCurrentAnchors(LayoutAxis axis, float size) {
    scrollRect->content->SetSize(axis, size);
    // When the cards sit directly in the content, its size is already set, and stretching it to
    // its own parent would undo that.
    if (!itemParent || itemParent == scrollRect->content) return;
    // Anchored to opposite corners, the cards' parent follows the content whenever that is
    // resized.
    itemParent->SetAnchors({0, 0}, {1, 1});
    itemParent->SetPivot({0.5f, 0.5f});
    itemParent->SetOffsets({0, 0}, {1, 1});
}

// A view that scrolls both ways is steered by its vertical bar.
Ref<ScrollBar> Self::scrollbar() const {
    if (!scrollRect) return nullptr;
    return scrollRect->vertical ? scrollRect->verticalBar : scrollRect->horizontalBar;
}

// The value at the start is 1 for OneToZero and 0 for ZeroToOne; ScrollToEnd uses the opposite
// one.
void Self::ScrollToStart() {
    ScrollToPosition(StartsAtOne() ? 1 : 0);
}

void Self::ScrollToEnd() {
    ScrollToPosition(StartsAtOne() ? 0 : 1);
}

void Self::ScrollToPosition(float scrollbarValue) {
    const Ref<ScrollBar> bar = scrollbar();
    if (!bar) return;
    tween::Float(
        bar, [bar] { return bar->GetValue(); }, [bar](float value) { bar->SetValue(value); },
        scrollbarValue, glideTime)
        .Unscaled();
}

void Self::ScrollPageOffset(int pageStep) {
    const Ref<ScrollBar> bar = scrollbar();
    // A bar of full size means that everything is in view; it would also make the divisor below
    // zero.
    if (!bar || bar->size >= 1) return;
    // The bar's size is the visible share of the content, while its value spans only the hidden
    // rest. With a size of 0.25, one page is 0.25 / 0.75, a third of the range, so three pages
    // lead from one end to the other.
    const float step = bar->size / (1 - bar->size) * static_cast<float>(pageStep);
    // A positive step always heads for the end of the list, which means a falling value for
    // OneToZero: from 1 it goes to about 0.67. Clamping stops it at the ends.
    ScrollToPosition(Clamp01(bar->GetValue() + (StartsAtOne() ? -step : step)));
}

}  // namespace kerbside
