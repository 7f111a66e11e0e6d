/*
 * Runs a countdown that starts afresh in every frame with a touch and, when it runs out, moves a
 * carousel by a page, scroll content by an offset, or both. OnFrame drives it and
 * TriggerAutoAction carries out a step, then raises the event. Both kinds of movement share
 * moveDirection, so a turn made by the carousel also holds for the scroll content in the same
 * step. The timers and the tween follow the same choice of scaled or real time.
 */
#include "promotion/scrolling/EmptyTouchAutoActionDeal.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "promotion/scrolling/PromotScrollListPageSelect.h"
#include "ui/scrolling/ScrollRectAdjust.h"

namespace kerbside {
namespace {

using Self = EmptyTouchAutoActionDeal;

/// From one of the content's children to the next.
float Pitch(const RectTransform& content, LayoutAxis axis) {
    // A grid's cells have a fixed size, so no child is needed: a cell of 300 with a spacing of 20
    // gives 320.
    if (const Ref<GridLayout> grid = content.GetComponent<GridLayout>())
        return (grid->cellSize + grid->spacing)[Index(axis)];
    const Ref<LineLayout> line = content.GetComponent<LineLayout>();
    const float spacing = line ? line->spacing : 0;
    // Without a child there is nothing to measure, and the step is the bare spacing.
    if (content.ChildCount() == 0) return spacing;
    const Ref<LayoutElement> element = content.Child(0)->GetComponent<LayoutElement>();
    return spacing + (element ? element->MinSize() : RectOf(*content.Child(0)).Size())[Index(axis)];
}

}  // namespace

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("pageSelect", &Self::pageSelect)
        .Field("moveDirection", &Self::moveDirection)
        .Field("moveLoopType", &Self::moveLoopType)
        .Field("ignoreTimeScale", &Self::ignoreTimeScale)
        .Field("actionIntervalAfterPointUp", &Self::actionIntervalAfterPointUp)
        .Field("actionIntervalAfterPreAction", &Self::actionIntervalAfterPreAction)
        .Field("addtionActionAfterAutoAction", &Self::addtionActionAfterAutoAction)
        .Field("scrollRect", &Self::scrollRect)
        .Field("scrollAxis", &Self::scrollAxis)
        .Field("elementOffset", &Self::elementOffset)
        .Field("scrollContentTweenDuration", &Self::scrollContentTweenDuration)
        .Field("contentPositionRange", &Self::contentPositionRange)
        .Field("alwayCaculatePositionRange", &Self::alwayCaculatePositionRange)
        .Field("testInfo", &Self::testInfo)
        .Field("detectTouchDelay", &Self::detectTouchDelay)
        .Method("TriggerAutoAction", &Self::TriggerAutoAction)
        .Method("CaculateScrollRectContentPositionRange",
                &Self::CaculateScrollRectContentPositionRange)
        .Method("CheckPageSelectOrScrollItemInfo", &Self::CheckPageSelectOrScrollItemInfo);
}

// Without this wait the timer would still be at its initial -1, and the first frame without a
// touch would take a step.
void Self::OnStart() {
    detectTouchDelayLeft = detectTouchDelay;
    RestartWait();
}

void Self::OnFrame() {
    if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= deltaTime();
    // A held finger keeps resetting the timer, so the wait effectively counts from the release.
    if (Input::TouchCount() > 0) {
        RestartWait();
    } else {
        nextActionTimeLeft -= deltaTime();
        if (nextActionTimeLeft < 0) TriggerAutoAction();
    }
    FreshTestInfo();
}

float Self::deltaTime() const {
    return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
}

// With the defaults the first step comes 2 seconds after a touch and the others 1 second apart. If
// the first interval is 0, both waits are 1 second.
void Self::RestartWait() {
    nextActionTimeLeft =
        actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

void Self::TriggerAutoAction() {
    // Must come before the scroll step, which uses the new time left as the upper limit for its
    // tween.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    CheckTriggePageStepAction();
    CheckTriggerScrollRectScrollContent();
    addtionActionAfterAutoAction.Raise();
}

void Self::CheckTriggePageStepAction() {
    if (!pageSelect) return;
    const int page = pageSelect->nowPage();
    const int last = pageSelect->maxPage() - 1;
    // The end that counts depends on the direction. With 5 pages, going forward it is page 4 and
    // going back it is page 0.
    if (page == (moveDirection > 0 ? last : 0)) {
        // The difference gives the opposite end: 4 - 4 is page 0, and 4 - 0 is page 4. Yoyo
        // instead turns round and steps from 4 to 3.
        if (moveLoopType == LoopType::Restart)
            return pageSelect->SetAndClampNowPageIndex(last - page);
        moveDirection = -moveDirection;
    }
    pageSelect->PageStep(moveDirection);
}

void Self::CheckTriggerScrollRectScrollContent() {
    if (!scrollRect) return;
    // A range of exactly zero stands for one that has not been worked out. A range that was set by
    // hand also leaves scrollAxis as it was set.
    if (alwayCaculatePositionRange || contentPositionRange == Vec2(0))
        CaculateScrollRectContentPositionRange();
    // Finishes the previous glide first, so that the position read below is its target and not a
    // point on the way there.
    std::exchange(preTweener, {}).Complete();

    const float min = contentPositionRange.x;
    const float max = contentPositionRange.y;
    Vec2 position = scrollRect->content->AnchoredPosition();
    float& value = position[Index(scrollAxis)];
    const bool isAtEnd = moveDirection > 0 ? value >= max : value <= min;
    if (isAtEnd && moveLoopType == LoopType::Restart) {
        value = value <= min ? max : min;
    } else {
        if (isAtEnd) moveDirection = -moveDirection;
        // Clamping makes a short last step land exactly on the end, where isAtEnd can notice it.
        // In a range of -900 to 0 with steps of 400, -200 goes to 0; the next step goes to -900
        // with Restart, or to -400 with Yoyo.
        value = Clamp(value + static_cast<float>(moveDirection * elementOffset), min, max);
    }
    preTweener = tween::AnchoredPosition(scrollRect->content, position,
                                         std::min(scrollContentTweenDuration, nextActionTimeLeft))
                     .Unscaled(ignoreTimeScale);
}

// Replaces the axis along with the range, since the limits only make sense for the axis they were
// measured on. Needs a scroll view with content.
void Self::CaculateScrollRectContentPositionRange() {
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
    contentPositionRange =
        ScrollRectAdjust::GetPositionRange(RectOf(*scrollRect), *scrollRect->content, scrollAxis);
}

// A carousel takes precedence: once one is found, the scroll fields keep their values. If none is
// found, pageSelect becomes null.
void Self::CheckPageSelectOrScrollItemInfo() {
    pageSelect = GetComponentInChildren<PromotScrollListPageSelect>(Inactive::Include);
    if (pageSelect) return;
    scrollRect = GetComponentInChildren<ScrollView>(Inactive::Include);
    if (!scrollRect || !scrollRect->content) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
    // The conversion drops any fraction, so a pitch of 320.5 becomes a step of 320.
    elementOffset = static_cast<int>(Pitch(*scrollRect->content, scrollAxis));
}

void Self::FreshTestInfo() {
    if (!testInfo) return;
    testInfo->text = fmt::format(
        "{} -> TouchDelay {} -> DelayLeft {:.1f} -> AfterPointUp {}\n"
        "-> actionInterval {} -> nextTimeLeft {:.1f}, Count1 {}",
        Name(), detectTouchDelay, detectTouchDelayLeft, actionIntervalAfterPointUp,
        actionIntervalAfterPreAction, nextActionTimeLeft, Input::TouchCount());
}

}  // namespace kerbside
