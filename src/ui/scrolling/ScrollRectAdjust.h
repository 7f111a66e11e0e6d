#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Anchors.h"

namespace kerbside {

class CanvasGroup;
class GridLayout;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class ScrollView;

/// Asks for more content when a scroll view is held past its right or bottom end, and fades its
/// scroll bar out when it is left alone, both on real time. It also holds the sums that size a
/// scroll view's content.
class ScrollRectAdjust : public Component {
public:
    /// A view and its content along one axis.
    struct Span {
        float scrollRectSizeValue = 0;
        float contentSizeValue = 0;
        float contentAnchorMin = 0;
        float contentAnchorMax = 0;
        float contentPivot = 0;
    };

    /// The anchored positions at which content covers its view, and the terms that they come from.
    struct PositionRange {
        Vec2 range;  ///< The smallest and the largest.
        float freeMoveSizeOffset = 0;
        float anchorPositionOffset = 0;
        float pivotPositionOffset = 0;
    };

    // Those that are missing are filled in at the start.
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> scrollRectRectTransform;
    Ref<RectTransform> contentRectTransform;

    Event<> requestMoreContensEvent;  ///< Once for each time that it is held out of range.
    float minOutRangeDuration = 0.5f;
    float minOutRangeOffset = 10;
    float autoHideFadeTime = 1;
    float autoHideScrollInterval = 5;  ///< Seconds until the bar is gone, the fade included.
    Ref<CanvasGroup> autoHideScrollbarCanvasGroup;

    // What the last check found.
    bool inOutRangeState = false;
    Vec2 contentHorizontalPositionRange;
    Vec2 contentVerticalPositionRange;
    Vec2 currentContentPosition;

    static void Describe(TypeInfo<ScrollRectAdjust>& type);

    void OnStart() override { GetItems(); }
    void OnFrame() override;

    void InvokeRequestMoreContensEvent();
    /// Shows the scroll bar for another interval.
    void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
    bool CheckOutRange();

    static PositionRange GetPositionRange(const Span& span);
    static Vec2 GetPositionRange(const RectTransform& view, const RectTransform& scrollContent,
                                 LayoutAxis axis);
    /// Whether a position is more than `maxOffset` below the range or, if not that, above it.
    static bool CheckAnchorPositionRange(const Span& span, float currentPosition, float maxOffset,
                                         bool checkMinRange);

    /// Sizes the content of a view that scrolls one way, to no less than the view; otherwise 0.
    static float CaculateLayoutSize(int elementCount, Ref<LayoutGroup> layoutGroup,
                                    Ref<LayoutElement> layoutElementPreset, const ScrollView& view,
                                    float additionLayoutSize = 0);
    /// The length that a group needs for so many elements; 0, logged, when something is missing. A
    /// grid takes the preset as its cell size. The two rectangles are optional.
    static float CaculateLayoutSize(int elementCount, Ref<LayoutGroup> layoutGroup,
                                    Ref<LayoutElement> layoutElementPreset, LayoutAxis axis,
                                    Ref<RectTransform> contentRect, float additionLayoutSize,
                                    Ref<RectTransform> limitShowAreaRect);

    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace,
                                  float layoutPadding);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                  float layoutPadding);
    static float GetPaddingValue(const LayoutGroup& group, LayoutAxis axis);
    static float GetVectorAxisValue(LayoutAxis axis, Vec2 vectorValue) {
        return vectorValue[Index(axis)];
    }
    /// Its minimum size; 0 for none.
    static float GetElementSizeValue(LayoutAxis axis, Ref<LayoutElement> layoutElementPreset);
    /// A view that scrolls both ways counts as horizontal, one that does not scroll as vertical,
    /// and both are logged.
    static LayoutAxis GetScrollRectDirectionAxis(const ScrollView& view);
    /// How far to scroll, from 0 to 1, to bring an element into sight.
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                            int singleLineElementCount);

private:
    static float GetMinLayoutSize(int elementCount, Vec2 cellSize, GridLayout& grid,
                                  LayoutAxis axis, float additionLayoutSize);

    void GetItems();
    void FadeScrollBar();

    bool hasSendEvent = false;
    float currentOutRangeRangeTime = 0;
    float autoHideScrollIntervalTimeLeft = 0;
};

}  // namespace kerbside
