/*
 * Keeps the "DayTime" tweens in step with `isDayTime` in the user data: placed at once on start,
 * animated after a toggle. A toggle writes the flag first, because `FreshTime` reads it back to
 * choose the direction.
 */
#include "world/lighting/DayAndNightSelect.h"

#include "core/data/Main.h"
#include "engine/scene/TypeInfo.h"
#include "ui/tweens/UITween.h"

namespace kerbside {
namespace {

constexpr const char* tweenName = "DayTime";

}  // namespace

void DayAndNightSelect::Describe(TypeInfo<DayAndNightSelect>& type) {
    type.Method("FreshTime", &DayAndNightSelect::FreshTime)
        .Method("ToggleDayAndNight", &DayAndNightSelect::ToggleDayAndNight);
}

void DayAndNightSelect::OnStart() {
    FreshTime(true);
}

void DayAndNightSelect::FreshTime(bool withoutTween) {
    if (Main::Sington()->GetUserData()->isDayTime) {
        withoutTween ? UITween::SetTweenTarget(tweenName) : UITween::ShowTween(tweenName);
    } else {
        withoutTween ? UITween::SetTweenHide(tweenName) : UITween::HideTween(tweenName);
    }
}

void DayAndNightSelect::ToggleDayAndNight() {
    // A call in mid-move is dropped whole, flag included, so flag and tweens cannot part.
    if (UITween::GetIsTweening(tweenName)) return;
    const auto user = Main::Sington()->GetUserData();
    user->isDayTime = !user->isDayTime;
    FreshTime(false);
}

}  // namespace kerbside
