#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

class PromotScrollList;
class ScrollView;

/// Makes the scroll view beside it come to rest on whole pages, in real time. Its value is how far
/// the content has moved from where it began.
class PromotScrollListPageSelect : public Component, public DragHandler {
public:
    Ref<PromotScrollList> scrollList;  ///< Gives the scroll view and the number of pages.
    int pageElementCount = 1;
    float pageOffset = 100;         ///< From one page to the next, with its sign.
    float smoothTime = 0.2f;        ///< Seconds.
    float forceLinerMoveTime = -1;  ///< Above 0, it glides evenly, a page in this many seconds.
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float quickPageStepDuration = 0.25f;  ///< A drag that is shorter than this,
    float quickPageStepMinOffset = 30;    ///< and moves at least this far, turns a page.
    Event<> pageChangeEvent;              ///< Whenever the page is set, even to the same.

    static void Describe(TypeInfo<PromotScrollListPageSelect>& type);

    /// Acts once. It takes away the view's own coasting and springing, which would fight it.
    void Init();
    Ref<ScrollView> scrollRect() const;

    int nowPage() const { return _nowPage; }
    /// Does not clamp it.
    void SetNowPage(int pageIndex);
    void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void FixToPagePosition() { SetNowValue(NowPageValue()); }
    void TriggerPageChangeEvent() { pageChangeEvent.Raise(); }
    bool inSnapingPosition() const { return _inSnapingPosition; }

    /// The number of pages, which is at least 1.
    int maxPage() const { return _maxPage; }
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void CheckAndSetMaxPage();

    int GetElementPageIndex(int elementIndex) const;
    /// In whole pages.
    int GetPageOffset(float value) const;
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    float NowPageValue() const { return PageValue(_nowPage); }
    float nowValue();
    void SetNowValue(float value);

    // Along the way that the view scrolls. Both ways count as horizontal; that and none are logged.
    static float GetValue(Vec2 vector, Ref<ScrollView> scrollView);
    static void SetValue(Vec2& vector, Ref<ScrollView> scrollView, float value);

    void OnStart() override { Init(); }
    void OnFrame() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    float ContentPosition() const;
    float GetMoveOffset() const { return ContentPosition() - oldPagePosition; }
    float FollowDrag();
    float GlideFrom(float value);

    Ref<ScrollView> _scrollRect;  ///< Used when there is no list.
    int _nowPage = 0;
    int _maxPage = 5;
    bool inited = false;
    float initOffset = 0;
    bool _inSnapingPosition = false;
    float velocity = 0;

    // The drag, and how things stood when it began.
    bool dragging = false;
    float nowPointDownTime = 0;
    int oldPage = 0;
    float oldValue = 0;
    float oldPagePosition = 0;
};

}  // namespace kerbside
