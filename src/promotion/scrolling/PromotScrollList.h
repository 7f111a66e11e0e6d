#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Anchors.h"
#include "promotion/manager/GetGameInfoRequest.h"

namespace kerbside {

class LayoutElement;
class LayoutGroup;
class PromotDetailFillItem;
class RectTransform;
class ScrollBar;
class ScrollView;

/// A card for each of a list of games, in a scroll view whose content is just long enough.
class PromotScrollList : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;
    /// From the start of the list to its end.
    enum class ScrollbarValueType { ZeroToOne, OneToZero };

    Ref<ScrollView> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    Ref<RectTransform> itemParent;
    Ref<LayoutGroup> layoutGroup;
    Ref<PromotDetailFillItem> itemPrefab;
    Ref<LayoutElement> layoutElementPreset;  ///< Gives a card's size; by default the prefab's.
    std::vector<Ref<LayoutElement>> additionElements;  ///< They lengthen it while they are active.
    int maxCountLimit = -1;                            ///< 0 or less is no limit.
    bool limitMinShowAreaSize = false;                 ///< The content covers the view at least.
    bool showDebugLog = false;

    // Each is shown in the state that it is named for.
    Objects emptyItemFlags;
    Objects hasItemsFlags;
    Objects loadingMoreContentFlags;
    Objects dragToLoadMoreContentFlags;
    Objects hasLoadAllContentFlags;

    PromotGames infos;
    std::vector<Ref<PromotDetailFillItem>> items;  ///< As many are active as there are games.
    bool hasLoadAllContent = false;

    static void Describe(TypeInfo<PromotScrollList>& type);

    virtual void Init();
    virtual void LoadNextPage() { UpdateScrollSizeState(); }

    void SetInfos(const std::optional<PromotGames>& list);
    /// No games mean that no more will come.
    void AddInfos(const std::optional<PromotGames>& list);
    /// Counts an impression of each. Both ends are included; below 0 stands for the last game.
    void FillInfos(int startIndex, int endIndex);

    void UpdateScrollSizeState();
    void CaculateScrollContentSize();
    float CaculateAdditionLayoutSize(LayoutAxis axis) const;
    void SetSizeWithCurrentAnchors(LayoutAxis axis, float size);
    /// For designers: fills in the scroll view, the cards' parent and its layout.
    void GetItems();

    // These glide in real time, and need a scroll bar.
    Ref<ScrollBar> scrollbar() const;
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToPosition(float scrollbarValue);
    /// By lengths of the view.
    void ScrollPageOffset(int pageStep);

    void OnStart() override { Init(); }

protected:
    /// Logs it when the last request is still waiting.
    bool MayRequest() const;

    std::shared_ptr<GetGameInfoRequest> request;

private:
    /// None for a grid in a view that does not scroll in exactly one direction.
    std::optional<LayoutAxis> GrowthAxis() const;
    bool StartsAtOne() const { return scrollbarValueType == ScrollbarValueType::OneToZero; }
};

}  // namespace kerbside
