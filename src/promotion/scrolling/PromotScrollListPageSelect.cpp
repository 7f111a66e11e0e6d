/*
 * Turns the free movement of a scroll view into whole pages. Each frame the page count is brought
 * up to date, then the content either follows the drag, which also picks the nearest page, or
 * glides towards the value of the current page. OnDrag records where things stood, FollowDrag
 * measures from that record, and OnEndDrag may add one page for a quick flick. Positions are kept
 * relative to initOffset, so Init has to run before a value is read or written, and nowValue and
 * SetNowValue see to that.
 */
#include "promotion/scrolling/PromotScrollListPageSelect.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/ScrollView.h"
#include "promotion/scrolling/PromotScrollList.h"

namespace kerbside {
namespace {

using Self = PromotScrollListPageSelect;

// Smooth damping only creeps up on its target, so within this distance GlideFrom returns the
// target itself and the glide can end.
constexpr float arrivalDistance = 0.1f;

// With no axis to go by, GetValue reads 0 and SetValue leaves the vector as it was.
std::optional<int> ScrollingAxis(Ref<ScrollView> view) {
    if (!view) return {};
    if (view->horizontal == view->vertical)
        Log::Error("{}->  Error Scroll Direction Config! ->{:.2f}", view->Name(), Time::Real());
    if (view->horizontal) return Index(LayoutAxis::Horizontal);
    if (view->vertical) return Index(LayoutAxis::Vertical);
    return {};
}

}  // namespace

// Overload<int> picks the one-argument forms, so a page set by these names is glided to and not
// jumped to.
void Self::Describe(TypeInfo<Self>& type) {
    type.Field("scrollList", &Self::scrollList)
        .Field("scrollRect", &Self::_scrollRect)
        .Field("pageElementCount", &Self::pageElementCount)
        .Field("pageOffset", &Self::pageOffset)
        .Field("smoothTime", &Self::smoothTime)
        .Field("forceLinerMoveTime", &Self::forceLinerMoveTime)
        .Field("moveOffsetPageDirection", &Self::moveOffsetPageDirection)
        .Field("moveOffsetValueDirection", &Self::moveOffsetValueDirection)
        .Field("quickPageStepDuration", &Self::quickPageStepDuration)
        .Field("quickPageStepMinOffset", &Self::quickPageStepMinOffset)
        .Field("pageChangeEvent", &Self::pageChangeEvent)
        .Field("nowPage", &Self::_nowPage)
        .Field("maxPage", &Self::_maxPage)
        .Property("inSnapingPosition", &Self::inSnapingPosition)
        .Method("SetAndClampNowPageIndex", Overload<int>(&Self::SetAndClampNowPageIndex))
        .Method("PageStep", Overload<int>(&Self::PageStep))
        .Method("FixToPagePosition", &Self::FixToPagePosition)
        .Method("SetMaxPage", Overload<int>(&Self::SetMaxPage))
        .Method("TriggerPageChangeEvent", &Self::TriggerPageChangeEvent);
}

Ref<ScrollView> Self::scrollRect() const {
    return scrollList ? scrollList->scrollRect : _scrollRect;
}

void Self::Init() {
    // The flag is set before the work, because a listener of the page event may call nowValue,
    // which would enter Init again.
    if (std::exchange(inited, true)) return;
    if (const Ref<ScrollView> view = scrollRect()) {
        if (std::exchange(view->inertia, false))
            Log::Error("{}->  ScrollRect.inertia should be false {:.2f}", view->Name(),
                       Time::Real());
        if (view->movement == ScrollView::Movement::Elastic) {
            view->movement = ScrollView::Movement::Unrestricted;
            Log::Error("{}->  ScrollRect.movementType can't be Elastic {:.2f}", view->Name(),
                       Time::Real());
        }
    }
    // Taken before the event is raised, so that listeners already read values relative to the
    // starting position.
    initOffset = ContentPosition();
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void Self::SetNowPage(int pageIndex) {
    _nowPage = pageIndex;
    TriggerPageChangeEvent();
}

void Self::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    // The lower bound is applied last and wins. With 5 pages, 7 becomes 4 and -2 becomes 0.
    SetNowPage(std::max(std::min(pageIndex, _maxPage - 1), 0));
    if (withoutTween) FixToPagePosition();
}

void Self::PageStep(int step, bool withoutTween) {
    SetAndClampNowPageIndex(_nowPage + step, withoutTween);
}

void Self::SetMaxPage(int totalCount) {
    // Seven elements at three a page give 6 / 3 + 1 = 3 pages. No elements still give one page,
    // whatever the division of -1 yields.
    const int pages = std::max(GetElementPageIndex(totalCount - 1) + 1, 1);
    // OnFrame comes here each frame when there is a list, so the page is set again, and its event
    // raised, only when the count has changed.
    if (std::exchange(_maxPage, pages) != pages) SetAndClampNowPageIndex(_nowPage);
}

void Self::SetMaxPage(int totalCount, int countPerPage) {
    pageElementCount = countPerPage;
    SetMaxPage(totalCount);
}

void Self::CheckAndSetMaxPage() {
    // A list overrides a count set by hand on the next frame. With only a scroll view of its own,
    // the count set by hand stays.
    if (scrollList) return SetMaxPage(static_cast<int>(scrollList->infos.size()));
    if (!_scrollRect) SetMaxPage(0);
}

int Self::GetElementPageIndex(int elementIndex) const {
    return elementIndex / std::max(pageElementCount, 1);
}

int Self::GetPageOffset(float value) const {
    // Rounds to the nearest page: at an offset of 100, a move of 60 is one page and 40 is none.
    // With an offset of -100, a move of -60 is one page forward.
    return pageOffset == 0 ? 0 : static_cast<int>(std::lrint(value / pageOffset));
}

float Self::GetValue(Vec2 vector, Ref<ScrollView> scrollView) {
    const std::optional<int> axis = ScrollingAxis(scrollView);
    return axis ? vector[*axis] : 0;
}

void Self::SetValue(Vec2& vector, Ref<ScrollView> scrollView, float value) {
    if (const std::optional<int> axis = ScrollingAxis(scrollView)) vector[*axis] = value;
}

float Self::ContentPosition() const {
    const Ref<ScrollView> view = scrollRect();
    return view ? GetValue(view->content->AnchoredPosition(), view) : 0;
}

float Self::nowValue() {
    Init();
    return ContentPosition() - initOffset;
}

void Self::SetNowValue(float value) {
    Init();
    const Ref<ScrollView> view = scrollRect();
    if (!view) return;
    // Starts from the present position so that the other axis keeps its place.
    Vec2 position = view->content->AnchoredPosition();
    SetValue(position, view, initOffset + value);
    view->content->SetAnchoredPosition3D({position, 0});
}

void Self::OnFrame() {
    CheckAndSetMaxPage();
    // An exact comparison, which relies on GlideFrom ending on the target and not merely near it.
    _inSnapingPosition = dragging || nowValue() != NowPageValue();
    if (_inSnapingPosition) SetNowValue(dragging ? FollowDrag() : GlideFrom(nowValue()));
}

float Self::FollowDrag() {
    nowPointDownTime += Time::UnscaledDelta();
    const float moveOffset = GetMoveOffset();
    // Counted from the page at the start of the drag, not the current one, or the same distance
    // would be added again each frame.
    SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
    return oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection);
}

float Self::GlideFrom(float value) {
    const float target = NowPageValue();
    const float seconds = Time::UnscaledDelta();
    if (forceLinerMoveTime > 0)
        return MoveTowards(value, target, std::abs(pageOffset) / forceLinerMoveTime * seconds);
    if (std::abs(value - target) <= arrivalDistance) return target;
    // The velocity is carried from frame to frame, which keeps the easing continuous.
    return SmoothDamp(value, target, velocity, smoothTime, seconds);
}

void Self::OnDrag(const Pointer& pointer) {
    // Only the first event of a drag records the start; later ones must not overwrite it.
    if (dragging || !pointer.dragging) return;
    oldValue = nowValue();
    oldPage = _nowPage;
    oldPagePosition = ContentPosition();
    nowPointDownTime = 0;
    dragging = true;
}

void Self::OnEndDrag(const Pointer&) {
    if (!std::exchange(dragging, false)) return;
    const float moveOffset = GetMoveOffset();
    // A flick counts only if the drag itself turned no page, so one gesture does not turn an extra
    // one. At an offset of 100, moving 35 in 0.1 seconds rounds to no page but passes both limits.
    if (oldPage == _nowPage && nowPointDownTime < quickPageStepDuration &&
        std::abs(moveOffset) >= quickPageStepMinOffset) {
        // The product is positive when the content moved the way that raises the page: an offset
        // of -100 and a move of -35 step forward.
        PageStep(PageValue(moveOffsetPageDirection) * moveOffset > 0 ? 1 : -1);
    }
}

}  // namespace kerbside
