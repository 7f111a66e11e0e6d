/*
 * Slides a strip of day cells sideways until the current day stands at a chosen offset. OnStart
 * notes where the strip begins and schedules FreshPosition, which either starts the one-second
 * Glide or, for a short strip, turns the scroll view off. Shift works out the distance for both
 * the glide and the per-frame hold in OnFrame.
 */
#include "frontend/daily/DayLayoutMove.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LineLayout.h"
#include "frontend/daily/DailyBonusControl.h"
#include "frontend/daily/OneDayItem.h"

namespace kerbside {

void DayLayoutMove::Describe(TypeInfo<DayLayoutMove>& type) {
    type.Field("LayoutRoot", &DayLayoutMove::LayoutRoot)
        .Field("dailyBonusControl", &DayLayoutMove::dailyBonusControl)
        .Field("horizontalLayoutGroup", &DayLayoutMove::horizontalLayoutGroup)
        .Field("offset_XX", &DayLayoutMove::offset_XX)
        .Field("showNumber", &DayLayoutMove::showNumber)
        .Field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition)
        .Method("FreshPosition", &DayLayoutMove::FreshPosition);
}

void DayLayoutMove::FreshPosition() {
    if (std::ssize(dailyBonusControl->dayList) > showNumber) {
        // Shift is measured from the strip's start, so this target is right while the strip still
        // stands there.
        StartTask(Glide(StripX() + Shift()));
    } else if (const auto view = GetComponentInChildren<ScrollView>()) {
        view->SetEnabled(false);
    }
}

void DayLayoutMove::OnStart() {
    if (!dailyBonusControl) dailyBonusControl = GetComponent<DailyBonusControl>();
    if (!horizontalLayoutGroup) horizontalLayoutGroup = GetComponentInChildren<RowLayout>();
    // The method is called by its name, so renaming it means changing this string and the one in
    // Describe.
    CallAfter("FreshPosition", 0.2f);
    LayoutRootX = StripX();
}

void DayLayoutMove::OnFrame() {
    if (AlwaysUpdatePosition) SetStripX(LayoutRootX + Shift());
}

float DayLayoutMove::Shift() const {
    // With five days in view, days 0, 1 and 2 all use cell 2 and so share one position.
    const int day = std::max(dailyBonusControl->CurrentDay(), showNumber / 2);
    const float cellX = RectOf(*dailyBonusControl->dayList.at(day)).AnchoredPosition().x;
    // With an offset of 300, a left padding of 20 and a cell at 720, this gives 300 - 700 = -400,
    // a move to the left.
    return offset_XX - (cellX - horizontalLayoutGroup->padding.left);
}

Task DayLayoutMove::Glide(float target) {
    constexpr float duration = 1;
    for (float time = Time::Delta(); time < duration; time += Time::Delta()) {
        // Starts from the present position each frame, not from the first one, so the strip covers
        // a growing share of what is left: half of it at 0.5 seconds.
        SetStripX(Lerp(StripX(), target, time / duration));
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1, so the last step is made here.
    SetStripX(target);
}

float DayLayoutMove::StripX() const {
    return LayoutRoot->AnchoredPosition().x;
}

void DayLayoutMove::SetStripX(float x) {
    LayoutRoot->SetAnchoredPosition({x, LayoutRoot->AnchoredPosition().y});
}

}  // namespace kerbside
