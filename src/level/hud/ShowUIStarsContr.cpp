/*
 * Compares the rule's time with three thresholds from the level data, and plays a star's tween
 * once when the time drops below its threshold. OnStart reads the full time, shows the third
 * star's threshold and starts the task that repeats the check. FreshStar stands apart from that
 * loop: it only lays out the marks, and it needs the full time that OnStart stores.
 */
#include "level/hud/ShowUIStarsContr.h"

#include "core/data/Main.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/gauges/ImageSlot.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void ShowUIStarsContr::Describe(TypeInfo<ShowUIStarsContr>& type) {
    type.Field("carParkGameRule", &ShowUIStarsContr::carParkGameRule)
        .Field("startPoint", &ShowUIStarsContr::startPoint)
        .Field("endPoint", &ShowUIStarsContr::endPoint)
        .Field("Stars", &ShowUIStarsContr::Stars)
        .Field("StarText", &ShowUIStarsContr::StarText)
        .Field("timeFillImage", &ShowUIStarsContr::timeFillImage)
        .Field("_StarText", &ShowUIStarsContr::starText)
        .Field("_enable", &ShowUIStarsContr::_enable)
        .Method("FreshTime", &ShowUIStarsContr::FreshTime)
        .Method("FreshStar", &ShowUIStarsContr::FreshStar)
        .Method("DOUpdate", &ShowUIStarsContr::DOUpdate);
}

void ShowUIStarsContr::OnStart() {
    totalTime = carParkGameRule->currentLevelData().Time;
    StarText->text = CarParkUICtrl::GetTimeString(Thresholds().back());
    Log::Info("g3st  {}", Thresholds().back());
    StartTask("DOUpdate");
}

// Started by its name as text, so a new name must be changed in OnStart and Describe too. The
// first check comes before the first wait.
Task ShowUIStarsContr::DOUpdate() {
    for (;;) {
        FreshTime();
        co_await Seconds(1);
    }
}

void ShowUIStarsContr::FreshTime() {
    const std::array thresholds = Thresholds();
    // Goes from the third star down, so that when several are lost in one check the text ends on
    // the lowest threshold still ahead. With thresholds of 20, 40 and 60 and a time of 50,
    // "ShowStar3" plays and the text changes to 40. A time equal to the threshold still keeps the
    // star.
    for (int star = 2; star >= 0; --star) {
        if (!showStarFlag[star] || carParkGameRule->time >= thresholds[star]) continue;
        if (star > 0) StarText->text = CarParkUICtrl::GetTimeString(thresholds[star - 1]);
        UITween::ShowTween(fmt::format("ShowStar{}", star + 1));
        // Without this the tween would play again at each later check.
        showStarFlag[star] = false;
    }
}

void ShowUIStarsContr::FreshStar() {
    // The full time is 0 until OnStart has run, and it is a divisor below.
    if (totalTime <= 0) return;
    const std::array thresholds = Thresholds();
    const float length = startPoint->AnchoredPosition().x - endPoint->AnchoredPosition().x;
    for (size_t star = 0; star < thresholds.size(); ++star) {
        RectTransform& mark = *Stars.at(star)->GetComponent<RectTransform>();
        // A threshold of 30 in a full time of 120, on a length of 400, puts the mark at x = 100.
        // Its height is left alone.
        mark.SetAnchoredPosition(
            {thresholds[star] / totalTime * length, mark.AnchoredPosition().y});
    }
}

std::array<float, 3> ShowUIStarsContr::Thresholds() const {
    const GDELevelDataData& level = carParkGameRule->currentLevelData();
    return {level.g1st.Get(), level.g2st.Get(), level.g3st.Get()};
}

}  // namespace kerbside
